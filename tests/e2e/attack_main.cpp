#include "scenes/GameScene.h"
#include "scenes/StartOrder.h"
#include "warfare/SendTroopsBox.h"

#include "core/GameManager.h"
#include "core/Kingdom.h"
#include "core/TimerPanel.h"
#include "map/NumSoldiersTextController.h"
#include "map/Property.h"
#include "warfare/BattleManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/sdl/Launcher.h"
#include "platform/ui/Text.h"

#include "LaunchCommandLine.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes one log line after each battle with what the end-to-end test checks
// on the screenshots: who holds the property now, its garrison, the words and
// colour of its label, and where the property and the label are on screen.
class AttackReport : public platform::Component {
public:
	void Start() override
	{
		TimerPanel::OnBattleTime.Subscribe<&AttackReport::OnBattleTime>(this);
		TimerPanel::OnIndividualBattleEnded.Subscribe<&AttackReport::OnIndividualBattleEnded>(this);
		TimerPanel::OnBattleEnded.Subscribe<&AttackReport::OnBattleEnded>(this);
	}
	void OnDestroy() override
	{
		TimerPanel::OnBattleTime.Unsubscribe<&AttackReport::OnBattleTime>(this);
		TimerPanel::OnIndividualBattleEnded.Unsubscribe<&AttackReport::OnIndividualBattleEnded>(this);
		TimerPanel::OnBattleEnded.Unsubscribe<&AttackReport::OnBattleEnded>(this);
	}

	void OnBattleTime()
	{
		fought = 0;
		auto *battles = engine().FindObjectOfType<BattleManager>();
		properties = battles ? battles->PropertiesInBattle() : std::vector<platform::Ref<Property>>{};
		records = battles ? battles->BattleInformations() : std::vector<BattleInformation>{};
	}

	void OnIndividualBattleEnded() { ++fought; }

	// The properties take their soldier income at this same hook, some of
	// them after this handler: the report waits a frame, so it reads what the
	// screen shows once the battles are over. The camera has flown back
	// where the player left it by then: the report looks at the first
	// property fought over, as a player who pans there would, and waits
	// another frame for the view to be kept inside the map.
	void OnBattleEnded() { StartSequence(ReportNextFrame()); }

	platform::Sequence ReportNextFrame()
	{
		co_await platform::WaitForNextFrame();
		if(auto *camera = platform::Camera::Main(); camera && fought > 0 && !properties.empty() && properties[0]) {
			platform::Vector3 at = properties[0]->gameObject().WorldPosition();
			camera->gameObject().SetWorldPosition({at.x, at.y, camera->gameObject().WorldPosition().z});
			co_await platform::WaitForNextFrame();
		}
		for(std::size_t i = 0; i < fought && i < properties.size(); ++i)
			if(properties[i])
				Report(*properties[i], records[i]);
	}

	void Report(Property &property, const BattleInformation &record)
	{
		auto *camera = platform::Camera::Main();
		auto *label = property.NumSoldierLabel();
		auto *text = label ? label->GetComponentInChildren<platform::Text>(true) : nullptr;
		auto *colours = label ? label->GetComponent<NumSoldiersTextController>() : nullptr;
		auto at = [&](const platform::GameObject &object) {
			platform::Vector3 world = object.WorldPosition();
			auto point = camera ? camera->WorldToScreenPoint(platform::Vector2{world.x, world.y}) : platform::Vector2{};
			return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
		};
		std::ostringstream line;
		line << "attack report: " << property.gameObject().Name() << " | attackers "
			 << KingdomName(record.attackingKingdom) << " " << record.attackingSoldiers << " | defenders "
			 << KingdomName(record.defendingKingdom) << " " << record.defendingSoldiers << " | held "
			 << (property.dominated ? "yes" : "no") << " | kingdom " << KingdomName(property.kingdom) << " | garrison "
			 << property.GetSoldiers(SoldierType::InProperty) << " | label '" << (text ? text->text.Get() : "") << "' "
			 << (colours && text && text->color == colours->AllyTextColor ? "ally" : "enemy") << " | at "
			 << at(property.gameObject()) << " | label at " << (text ? at(text->gameObject()) : "0 0");
		platform::Log::Plain(line.str());
	}

private:
	std::size_t fought = 0;
	std::vector<platform::Ref<Property>> properties;
	std::vector<BattleInformation> records;
};

} // namespace

// The game scene, in the game's own window and loop, with a report of every
// battle in the log, for the end-to-end test of one attack (attack_run.sh)
// and for looking at the dialog by eye.
int main(int argc, char **argv)
{
	CLI::App app{"Five Banners: game scene with the send-troops dialog"};
	std::string dataFolder;
	std::string contentFolder = FB_CONTENT_DIR;
	std::uint64_t seed = 7;
	platform::LaunchOptions launch;
	launch.assetsFolder = FB_ASSETS_DIR;
	app.add_option("--data-dir", dataFolder, "Folder for settings and the saved game");
	app.add_option("--seed", seed, "Seed of the random generator");
	app.add_option("--content", contentFolder, "Folder of the game's design data")->check(CLI::ExistingDirectory);
	LaunchCommandLine::AddOptions(app, launch);
	CLI11_PARSE(app, argc, argv);

	platform::EngineOptions options;
	options.dataFolder = platform::DesktopFolders::DataFolder(dataFolder);
	options.seed = seed;
	platform::Engine engine(options);
	StartOrder::Apply(engine);
	engine.AddScene("AttackGameScene", [contentFolder](platform::Engine &built) {
		// A happening after the battle answers itself, so it neither waits
		// for a finger nor hides the battle's result for long.
		GameSceneOptions unattended;
		unattended.autoAnswer = 1;
		GameScene::Build(built, contentFolder, unattended);
		built.CreateObject("AttackReport").AddComponent<AttackReport>();
		if(!built.FindObjectOfType<SendTroopsBox>())
			platform::Log::Error("attack: the game scene has no send-troops dialog.");
	});
	engine.LoadScene("AttackGameScene");
	return platform::Launcher::Run(engine, launch);
}
