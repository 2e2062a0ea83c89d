#include "LaunchCommandLine.h"

#include "autoplay/AutoPlayStrategy.h"
#include "autoplay/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/Kingdom.h"
#include "i18n/TranslationManager.h"
#include "platform/DataFolderMove.h"
#include "platform/Engine.h"
#include "platform/InstallLayout.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/Random.h"
#include "platform/mixer/MixerAudioBackend.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/sdl/ErrorWindow.h"
#include "platform/sdl/Launcher.h"
#include "platform/web/WebPage.h"
#include "save/SaveSystem.h"
#include "scenes/ContentValidator.h"
#include "scenes/FiredEvent.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneList.h"
#include "scenes/StateDump.h"
#include "ui/AppLinks.h"
#include "ui/ConfirmationWindow.h"

#include "BuildCommit.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

// "Five Banners 0.1.0 (commit 1a2b3c4d5e)", the commit only when built from a checkout.
std::string VersionLine()
{
	std::string commit = FB_BUILD_COMMIT;
	return std::string("Five Banners ") + FB_VERSION + (commit.empty() ? "" : " (commit " + commit + ")");
}

// Installed, the design data and pictures are in share/fivebanners beside
// bin/; in a build tree beside the program; otherwise in the sources.
std::filesystem::path GameDataFolder()
{
	platform::InstallLayout layout(platform::DesktopFolders::ProgramFolder(), FB_INSTALLED_DATA, FB_SOURCE_DIR);
	return layout.Find("content").value_or(FB_SOURCE_DIR);
}

int Start(int argc, char **argv)
{
	// From the first line: a signal while the content loads ends the run as
	// one during play does, instead of killing it with nothing written.
	platform::QuitSignals signals;
	CLI::App app{"Five Banners: conquer the realm's properties, one day at a time."};
	app.set_version_flag("--version", VersionLine(), "Print the game's name, version and commit, and exit");
	// The player's options come first in --help, under this heading; those
	// of scripted runs, tests and design work follow under their own.
	const std::string designGroup = "Design data", scriptedGroup = "Scripted runs and tests";
	std::optional<std::uint64_t> seed;
	std::string dataFolder;
	std::string contentFolder = (GameDataFolder() / "content").string();
	std::string scene;
	platform::LaunchOptions launch;
	bool validateContent = false;
	std::filesystem::path dumpFile;
	std::vector<std::string> fireEvents;
	int autoAnswer = 0;
	bool continueGame = false, saveOnExit = false, autosave = false;
	std::string autoplay, kingdom;
	AutoPlaySettings autoplaySettings;
	bool quickBattles = false;
	bool noTutorial = false;
	std::optional<int> speed;

	app.add_flag("--continue", continueGame, "Open the game scene on the saved game, as the main menu's continue "
		"does");
	app.add_option("--kingdom", kingdom, "Play this kingdom in a new game instead of the one drawn at random "
		"(Blue, Red, Purple, Green or Orange)")
		->check(CLI::IsMember({"Blue", "Red", "Purple", "Green", "Orange"}));
	std::string language = "pt";
	app.add_option("--language", language, "The language the run starts in: pt (Portuguese, as the game starts) "
		"or en (English), as the options' language toggle would set it")->check(CLI::IsMember({"pt", "en"}));
	app.add_flag("--no-tutorial", noTutorial, "Offer no tutorial when the game scene starts, so that a scripted run "
		"never waits on its prompt (--autoplay implies it)");
	app.add_option("--data-dir", dataFolder, "Folder for settings, the saved game and the log (default: "
		"FIVEBANNERS_DATA_DIR, then the desktop's data folder for the game)");
	LaunchCommandLine::AddOptions(app, launch, scriptedGroup);
	app.get_option("--assets")->description("Folder of the game's pictures (default: the one beside the design "
		"data's)")->group(designGroup);

	app.add_option("--content", contentFolder, "Folder of the game's design data (default: the installed game's)")
		->check(CLI::ExistingDirectory)->group(designGroup);
	app.add_flag("--validate-content", validateContent, "Check the design data and pictures, report every problem, "
		"and exit (non-zero when there are problems)")->group(designGroup);

	app.add_option("--seed", seed, "Seed of the random generator, for a repeatable run")
		->check(LaunchCommandLine::WholeNumber())->group(scriptedGroup);
	app.add_option("--scene", scene, "Scene to open first, by name: MainMenu (the default) or SampleScene, the game "
		"scene with a new game")->group(scriptedGroup);
	app.add_option("--dump-state", dumpFile, "When the run ends, write the game state to this file as JSON (-: the standard "
		"output)")->group(scriptedGroup);
	app.add_flag("--save-on-exit", saveOnExit, "When the run ends, save the game as the pause menu does (before "
		"--dump-state)")->group(scriptedGroup);
	app.add_flag("--autosave", autosave, "Save the game in progress without being asked, as a plain run does (at each "
		"day end, when the window is minimised and when the run ends), also with --autoplay, --frames, --headless or "
		"--input-script, which otherwise save only when told")->group(scriptedGroup);
	app.add_option("--fire-event", fireEvents, "Start this event of the catalogue when the game scene starts, "
		"as a happening's answer would (NAME:INTENSITY, intensity light, medium or heavy; repeatable)")
		->group(scriptedGroup);
	app.add_option("--auto-answer", autoAnswer, "Choose answer N (1 = the first) of every happening a second after "
		"its window opens, as a tap would, so that unattended runs never wait for a finger")
		->check(CLI::Range(1, 10))->group(scriptedGroup);
	std::string autoConfirm;
	app.add_option("--auto-confirm", autoConfirm, "Answer every confirmation window (giving up a castle the kingdom "
		"cannot lose, a new game over a saved one) a second after it opens, as a tap would: yes goes ahead, no "
		"cancels. --auto-answer alone answers them no")
		->check(CLI::IsMember({"yes", "no"}))->group(scriptedGroup);
	app.add_option("--autoplay", autoplay, "The computer plays the player's kingdom: idle (does nothing, answers "
		"happenings with the first answer), greedy (grows production, attacks the weakest neighbour it can "
		"beat) or turtle (fills its castles, attacks late)")
		->check(CLI::IsMember({"idle", "greedy", "turtle"}))->group(scriptedGroup);
	app.add_option("--autoplay-days", autoplaySettings.maxDays, "With --autoplay: end the run undecided after "
		"this many days (0: play to the end)")->check(CLI::NonNegativeNumber)->group(scriptedGroup);
	app.add_option("--autoplay-save-every", autoplaySettings.saveEveryDays, "With --autoplay: save the game every "
		"this many days, as the pause menu's save does (0: never)")->check(CLI::NonNegativeNumber)
		->group(scriptedGroup);
	app.add_option("--autoplay-record", autoplaySettings.recordFile, "With --autoplay: write the game's record "
		"(territory day by day, the outcome and its cause) to this file as JSON when the run ends")
		->group(scriptedGroup);
	app.add_flag("--quick-battles", quickBattles, "Fight battles without the camera's flight and the battle "
		"window, for fast unattended runs")->group(scriptedGroup);
	app.add_option("--speed", speed, "Play the game scene at this speed (1, 2 or 3) for this run, in place of the "
		"one kept in the settings, which it does not change")->check(CLI::Range(1, 3))->group(scriptedGroup);
	CLI11_PARSE(app, argc, argv);

	if(launch.assetsFolder.empty())
		launch.assetsFolder = GameContent::AssetsBeside(contentFolder);
	launch.iconFile = launch.assetsFolder / "icon/fivebanners.svg";
	if(validateContent)
		return ContentValidator::Run(contentFolder, launch.assetsFolder);
	AppLinks::Resolve(contentFolder);

	// Every design file is read before anything else: one that cannot be read
	// at all stops the start, smaller faults keep their defaults.
	auto content = std::make_shared<GameContent>(GameContent::Load(contentFolder, launch.assetsFolder));
	content->report.Log("; the default is kept");
	if(auto unreadable = content->report.Unreadable(); !unreadable.empty()) {
		std::string message = "The game's design data cannot be read, so the game cannot start:\n";
		for(const auto *problem : unreadable)
			message += "\n" + problem->Describe();
		platform::Log::Error("The game cannot start: " + std::to_string(unreadable.size())
			+ (unreadable.size() == 1 ? " design file cannot" : " design files cannot") + " be read.");
		// A scripted run never waits for a finger, so only a plain start shows the window.
		if(!launch.headless && launch.loop.frames == 0 && launch.loop.inputScript.empty())
			platform::ErrorWindow::Show("Five Banners", message);
		return 1;
	}

	// Unattended runs never wait on a question: one that answers the
	// happenings cancels the confirmations too, unless told otherwise.
	if(!autoConfirm.empty())
		ConfirmationWindow::autoAnswer = autoConfirm == "yes" ? ConfirmationWindow::Answer::Confirm
															  : ConfirmationWindow::Answer::Cancel;
	else if(autoAnswer > 0)
		ConfirmationWindow::autoAnswer = ConfirmationWindow::Answer::Cancel;

	if(language == "en" && TranslationManager::GameLanguage() != Language::English)
		TranslationManager::ChangeLanguage();

	GameSceneOptions gameOptions;
	gameOptions.autoAnswer = autoAnswer;
	gameOptions.quickBattles = quickBattles;
	gameOptions.speed = speed;
	if(!kingdom.empty())
		gameOptions.playerKingdom = KingdomFromName(kingdom);
	// A run that plays itself saves only when told, so tests keep their data
	// folders as they expect; --fixed-dt, --fast or --seed alone change nothing.
	gameOptions.autosave = autosave || (!launch.headless && launch.loop.frames == 0 && launch.loop.inputScript.empty()
		&& autoplay.empty());
	// The computer player cannot press the prompt's buttons.
	gameOptions.tutorialPrompt = !noTutorial && autoplay.empty();
	for(const auto &request : fireEvents) {
		std::string problem;
		auto fired = FiredEvent::Parse(request, content->events, problem);
		if(!fired) {
			platform::Log::Error(problem);
			return 2;
		}
		gameOptions.firedEvents.push_back(*fired);
	}

	platform::EngineOptions options;
	options.dataFolder = platform::DesktopFolders::DataFolder(dataFolder);
	// From here the log is kept in the data folder too, so that moving an
	// older version's files over is in it as well.
	platform::Log::AlsoToFile(options.dataFolder / "fivebanners.log");
	platform::DataFolderMove::FromOldFolder(platform::DesktopFolders::FormerDataFolder(options.dataFolder),
		options.dataFolder);
	options.seed = seed.value_or(platform::Random::ClockSeed());
	if(!autoplay.empty()) {
		autoplaySettings.strategy = *StrategyFromName(autoplay);
		autoplaySettings.seed = options.seed;
		gameOptions.autoplay = autoplaySettings;
	}
	platform::Engine engine(options);
	platform::Log::Plain("Random seed " + std::to_string(options.seed) + "; data folder " + options.dataFolder.string()
		+ "; design data " + contentFolder);

	// Without a sound device (or without a window) the game carries on silently.
	platform::AudioSystem::DeviceOpener soundDevice;
	if(!launch.headless)
		soundDevice = platform::MixerAudioBackend::Open;
	engine.Audio().Open(content->audioProject, soundDevice);

	SaveSystem::newGame = !continueGame;
	// A save never stalls a frame: it is written on a worker thread.
	SaveSystem::WriteInBackground(true);
	RegisterScenes(engine, content, gameOptions);
	// A continued game and the computer player go straight to the game; a
	// plain start opens the menu.
	if(scene.empty())
		scene = continueGame || !autoplay.empty() ? GameScene::Name : MainMenuScene::Name;
	if(engine.SceneIndex(scene) < 0) {
		platform::Log::Error("--scene: there is no scene named '" + scene + "'; the scenes are "
			+ std::string(MainMenuScene::Name) + " and " + GameScene::Name + ".");
		return 2;
	}
	engine.LoadScene(scene);
	return platform::Launcher::Run(engine, launch, [&](int status) {
		if(saveOnExit) {
			auto *game = engine.FindObjectOfType<GameManager>();
			if(!game)
				platform::Log::Error("--save-on-exit: the scene has no game to save.");
			if((!game || !game->SaveGame()) && status == 0)
				status = 1;
		}
		// Quitting waits for the write in flight (the save at quitting, too).
		if(!SaveSystem::FinishWriting() && saveOnExit && status == 0)
			status = 1;
		// The run is over but the engine still holds the scene, so the state
		// written is the one the last frame left.
		if(!dumpFile.empty() && !StateDump(engine).WriteTo(dumpFile) && status == 0)
			status = 1;
		if(auto *player = engine.FindObjectOfType<AutoPlayer>(); player && player->RecordLost() && status == 0)
			status = 1;
		return status;
	});
}

} // namespace

int main(int argc, char **argv)
{
	int status = Start(argc, argv);
	// In a page only a start that went no further than here comes back (the
	// frames never return): the page shows what was written, as a terminal would.
	platform::WebPage::RunEnded(status);
	return status;
}
