#include "scenes/GameScene.h"

#include "audio/GameplayMusicManager.h"
#include "autoplay/AutoPlayer.h"
#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/HappeningWindow.h"
#include "events/KHappeningManager.h"
#include "events/KEventManager.h"
#include "save/AutoSave.h"
#include "save/SaveOutcomes.h"
#include "save/SaveLoading.h"
#include "save/SaveSystem.h"
#include "map/StartingKingdomController.h"
#include "scenes/GameFinishedScreens.h"
#include "scenes/HappeningWindowTemplates.h"
#include "map/PropertyManager.h"
#include "scenes/BattleWindowBuilder.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "scenes/DayLog.h"
#include "scenes/RealmBuilder.h"
#include "scenes/SceneAudio.h"
#include "scenes/KingdomBannerBuilder.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SectionsBuilder.h"
#include "scenes/SendTroopsDialogBuilder.h"
#include "scenes/WarfareBuilder.h"
#include "scenes/GameScreenUi.h"
#include "ui/LoadingPanelHider.h"
#include "scenes/ListSectionsBuilder.h"
#include "scenes/OptionsScreenBuilder.h"
#include "scenes/EventNoticeBuilder.h"
#include "scenes/FloatingIncomeBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "warfare/BattleManager.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void GameScene::Build(platform::Engine &engine, const std::filesystem::path &contentFolder,
	const GameSceneOptions &options)
{
	auto content = GameContent::Load(contentFolder, GameContent::AssetsBeside(contentFolder));
	content.report.Log("");
	Build(engine, content, options);
}

namespace {

// Above the top bar (10), the property windows (20) and the battle window (50).
constexpr int GameFinishedSortingOrder = 55;
constexpr int OverlaySortingOrder = 60;

} // namespace

void GameScene::Build(platform::Engine &engine, const GameContent &content, const GameSceneOptions &options)
{
	const auto &scene = content.scene;

	// Start order, which is the order of each hook's handlers, is set by the
	// ranks of StartOrder.h (docs/day-pipeline.md); creation order decides
	// only among equal ranks, which puts the properties in registry order.
	auto &cameraObject = engine.CreateObject("Main Camera");
	cameraObject.transform.localPosition = {0, 0, -10};
	auto &camera = cameraObject.AddComponent<platform::Camera>();
	scene.Apply(camera);

	auto &clockObject = engine.CreateObject("TimerPanel");
	auto &clock = clockObject.AddComponent<TimerPanel>();
	scene.Apply(clock);

	engine.CreateObject("DayLog").AddComponent<DayLog>();

	AddSceneAudio(engine, content.audios);
	engine.CreateObject("GameplayMusic").AddComponent<GameplayMusicManager>();

	auto &game = engine.CreateObject("GameManager").AddComponent<GameManager>();
	// A continued game starts as a new one would and its load sequence then
	// puts the saved state on it; only at the first start of the scene is a
	// failed load answered with a new game (SaveLoading).
	game.continueSavedGame = !SaveSystem::newGame;
	game.saveGameHandler = [] { return SaveSystem::SaveGame(); };
	scene.Apply(game);
	game.CanvasBattle = &engine.CreateObject("CanvasBattle");

	auto &events = engine.CreateObject("KEventManager").AddComponent<KEventManager>();
	events.KEvents = content.events;

	auto &happenings = engine.CreateObject("KHappeningManager").AddComponent<KHappeningManager>();
	happenings.KHappenings = content.happenings;
	scene.Apply(happenings);
	HappeningWindowTemplates::Install(game, content);
	HappeningWindow::autoAnswer = options.autoAnswer;

	auto &happiness = engine.CreateObject("HappinessManager").AddComponent<HappinessManager>();
	scene.Apply(happiness);

	auto &defeat = engine.CreateObject("DefeatConditionManager").AddComponent<DefeatConditionManager>();
	scene.Apply(defeat);
	for(const auto &fired : options.firedEvents)
		if(!events.FireEvent(fired.name, fired.intensity))
			platform::Log::Error("No event named '" + fired.name + "' to start.");
	game.EditButtons = &engine.CreateObject("EditButtons");

	auto built = RealmBuilder::Build(engine, content.realm, game);
	FloatingIncomeBuilder::Build(engine, content.Layout("floating-income.json"));
	WarfareBuilder::Build(engine, content.troops, content.realm, built, game, cameraObject);
	if(auto *movement = cameraObject.GetComponent<CameraMovement>())
		scene.Apply(*movement);

	// The game screen: the strip of sections with its tab bar, the soldier
	// panel that shows the battle canvas and the arrows, and the battle window.
	auto &canvasHUD = engine.CreateObject("CanvasHUD");
	canvasHUD.AddComponent<platform::Canvas>().keepToSafeArea = true;
	canvasHUD.AddComponent<platform::RectTransform>().Stretch();
	game.CanvasHUD = &canvasHUD;
	SectionsBuilder::Build(canvasHUD, content.sections, game.CanvasBattle.Get(), game.EditButtons.Get(),
		[&content](platform::GameObject &page, const std::string &kind) {
			return ListSectionsBuilder::Build(page, kind, content);
		});
	// Over the sections' pages but under every window and dialog, which
	// cover it while they show.
	auto &pauseButton = PauseMenuBuilder::BuildButton(canvasHUD, content.pauseMenu, content.texts);
	PauseMenuBuilder::BuildSpeedControl(pauseButton, options.speed);
	EventNoticeBuilder::Build(canvasHUD, content.Layout("event-notice.json"), content.texts);
	// After the sections, so that the dialog draws over the tab bar.
	SendTroopsDialogBuilder::Build(engine, canvasHUD, content.sendTroops, content.troops, content.texts);
	if(auto *battles = engine.FindObjectOfType<BattleManager>()) {
		battles->battleWindow = &BattleWindowBuilder::Build(engine, content.battleWindow, content.texts);
		battles->playPresentation = !options.quickBattles;
	}
	// The top bar (whose day bar becomes the clock's), the property windows'
	// canvas and template, and the map's touch surface.
	if(auto *registry = built.registry ? built.registry->GetComponent<PropertyManager>() : nullptr)
		GameScreenUi::Install(engine, *registry, clock, {content.topBar, content.propertyWindow, content.texts});
	// The end screens over the bars and every window, the battle's too; on a
	// canvas of their own that is not kept to the safe area, so that the
	// shade covers the whole screen, a phone's notch included (the panel
	// stands in the middle, well clear of it).
	auto &ending = engine.CreateObject("CanvasGameFinished");
	ending.AddComponent<platform::Canvas>().sortingOrder = GameFinishedSortingOrder;
	ending.AddComponent<platform::RectTransform>().Stretch();
	GameFinishedScreens::Settings endSettings;
	endSettings.menuScene = options.menuScene;
	endSettings.firstDay = clock.currentDay;
	endSettings.resetSaveData = [] { SaveSystem::ResetSaveData(); };
	GameFinishedScreens::Build(engine, ending, content, game, endSettings);
	// Over the bars and every window: the tutorial, the pause menu over it,
	// and last the save's notice, so that a save that fails from the pause
	// menu is said over it.
	auto &overlay = engine.CreateObject("CanvasOverlay");
	auto &overlayCanvas = overlay.AddComponent<platform::Canvas>();
	overlayCanvas.sortingOrder = OverlaySortingOrder;
	overlayCanvas.keepToSafeArea = true;
	overlay.AddComponent<platform::RectTransform>().Stretch();
	// A continued game is one the player has played before: the prompt is
	// offered in a new game only.
	TutorialBuilder::Build(overlay, content.tutorial, content.texts, options.tutorialPrompt && !game.continueSavedGame);
	auto &pauseMenu = PauseMenuBuilder::Build(overlay, pauseButton, content.pauseMenu, content.texts);
	pauseMenu.gameOver = [game = platform::Ref<GameManager>(&game)] { return game && game->Ending().has_value(); };
	pauseMenu.saveOnLeaving = options.autosave;
	// The options scroll over the menu, whose rolled-up end goes back to it.
	auto settings = OptionsScreenBuilder::Build(overlay, content, OptionsMenu::state::gameplay);
	if(settings.menu && settings.group) {
		pauseMenu.optionsMenu = settings.group;
		pauseMenu.optionsAnimation = settings.player;
		settings.menu->pauseMenu.Subscribe<&PauseMenu::GoBackToPauseMenuFromOptions>(&pauseMenu);
		if(settings.backButton)
			settings.backButton->onClick.Subscribe<&PauseMenu::CloseOptions>(&pauseMenu);
	}
	// Over the windows that ask it (a property's give-up).
	ConfirmationWindowBuilder::Build(overlay, content.Layout(ConfirmationWindowBuilder::File), content.texts);
	SaveNoticeBuilder::Build(overlay, content.Layout("save-notice.json"), content.texts);
	// Last, over everything: the first thing a new game says (after the tour).
	KingdomBannerBuilder::Build(overlay, content.Layout(KingdomBannerBuilder::File), content.texts);


	auto &starting = engine.CreateObject("StartingKingdomController").AddComponent<StartingKingdomController>();
	starting.mainCamera = &cameraObject;
	// The computer kingdoms' upgrade answers only after the draw: wired
	// before it, the player's own kingdom would answer the player's upgrades
	// for free. A continued game knows its kingdom once its save is read, and
	// wires them then.
	if(!game.continueSavedGame) {
		starting.DefinePlayerKingdom(options.playerKingdom);
		WarfareBuilder::WireUpgradeAnswers(engine, content.realm, built, starting.PlayerKingdom());
	}
	if(options.autosave)
		engine.CreateObject("AutoSave").AddComponent<AutoSave>();
	engine.CreateObject("SaveOutcomes").AddComponent<SaveOutcomes>();
	if(options.autoplay)
		engine.CreateObject("AutoPlayer").AddComponent<AutoPlayer>().Configure(*options.autoplay);
	// Started after everything else: the loading screen that brought the
	// game here goes away once the scene stands.
	engine.CreateObject("LoadingPanelHider").AddComponent<LoadingPanelHider>();

	game.loadSequence = [&engine, &game, design = content.realm, built, first = true]() mutable {
		bool atSceneStart = first && game.continueSavedGame;
		first = false;
		std::function<void(Kingdom)> loaded;
		if(atSceneStart)
			loaded = [&engine, &design, built](Kingdom player) {
				WarfareBuilder::WireUpgradeAnswers(engine, design, built, player);
			};
		return SaveLoading::Run(game, atSceneStart, std::move(loaded));
	};
}
