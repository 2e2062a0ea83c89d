/*
 * Starts the shipped game scene and checks the order in which the handlers on TimerPanel's day
 * hooks will run. The fixture loads the scene and runs one frame, then each test turns one hook's
 * handler list into a list of component kinds and compares it with the expected order. No day is
 * played: the tests look only at who is registered and in what order, so a component that
 * subscribes earlier or later changes the result.
 */
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "scenes/DayLog.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/EventPanel.h"
#include "warfare/BattleArrowController.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/RequestReinforcements.h"

#include "platform/Log.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The shipped game scene, started, with the kind of each hook's handlers in
// the order they will run: the order docs/day-pipeline.md promises.
class DayPipeline : public TestWorld {
protected:
	DayPipeline()
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
	}

	// Finds the component behind each handler by comparing the handler's instance pointer with
	// every component in the engine. A handler whose instance matches none, or is of a kind not
	// named below, becomes "other".
	std::vector<std::string> Kinds(const platform::Hook<TimerPanel> &hook) const
	{
		std::vector<std::string> kinds;
		for(const auto &handler : hook.Handlers()) {
			std::string kind = "other";
			for(auto *component : engine->FindObjectsOfType<platform::Component>())
				if(component == handler.Instance()) {
					// The first cast that succeeds names the kind, so a class derived from another
					// one here must be tested before its base.
					if(dynamic_cast<DayLog *>(component))
						kind = "DayLog";
					else if(dynamic_cast<GameManager *>(component))
						kind = "GameManager";
					else if(dynamic_cast<KHappeningManager *>(component))
						kind = "KHappeningManager";
					else if(dynamic_cast<DefeatConditionManager *>(component))
						kind = "DefeatConditionManager";
					else if(dynamic_cast<HappinessManager *>(component))
						kind = "HappinessManager";
					else if(dynamic_cast<KEventManager *>(component))
						kind = "KEventManager";
					else if(dynamic_cast<HudInfoManager *>(component))
						kind = "HudInfoManager";
					else if(dynamic_cast<EventPanel *>(component))
						kind = "EventPanel";
					else if(dynamic_cast<Property *>(component))
						kind = "Property";
					else if(dynamic_cast<BattleArrowController *>(component))
						kind = "Arrow";
					else if(dynamic_cast<InvasionBehaviour *>(component))
						kind = "Invasion";
					else if(dynamic_cast<RequestReinforcements *>(component))
						kind = "Reinforcements";
				}
			// One entry per run of the same kind: the order of the kinds is the rule.
			if(kinds.empty() || kinds.back() != kind)
				kinds.push_back(kind);
		}
		return kinds;
	}
};

TEST_F(DayPipeline, DayEndForecastsThenPaysThenDeliversThenInvades)
{
	// The whole list is compared, so an unexpected "other" or a kind split in two runs fails too:
	// Property, Arrow, Property would stay three entries.
	EXPECT_EQ(Kinds(TimerPanel::OnDayEnd),
		(std::vector<std::string>{"DayLog", "GameManager", "Property", "Arrow", "Invasion"}));
}

TEST_F(DayPipeline, AfterDayEndTheEventsComeFirstAndTheTopBarBeforeTheProperties)
{
	auto kinds = Kinds(TimerPanel::OnAfterDayEnd);
	EXPECT_EQ(kinds, (std::vector<std::string>{"KEventManager", "HappinessManager", "DefeatConditionManager",
		"HudInfoManager", "EventPanel", "Property"}));
}

TEST_F(DayPipeline, EveryPropertyRestocksBeforeAnyCastleAsksForReinforcements)
{
	auto kinds = Kinds(TimerPanel::OnBattleEnded);
	ASSERT_FALSE(kinds.empty());
	EXPECT_EQ(std::vector<std::string>(kinds.end() - 2, kinds.end()),
		(std::vector<std::string>{"Property", "Reinforcements"}));
	// One entry means that all property handlers form a single unbroken run; together with the
	// check above, none comes after the last castle's.
	EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Property"), 1);
	EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 2),
		(std::vector<std::string>{"HappinessManager", "KHappeningManager"}));
}

} // namespace
