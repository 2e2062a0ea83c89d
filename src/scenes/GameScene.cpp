#include "scenes/GameScene.h"

#include "audio/GameplayMusicManager.h"
#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/HappeningWindow.h"
#include "events/KHappeningManager.h"
#include "events/KEventManager.h"
#include "save/SaveLoading.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"
#include "map/StartingKingdomController.h"
#include "scenes/DayLog.h"
#include "scenes/EventCatalogue.h"
#include "scenes/GameFinishedScreens.h"
#include "scenes/HappeningCatalogue.h"
#include "scenes/HappeningWindowTemplates.h"
#include "scenes/RealmBuilder.h"
#include "scenes/RealmLoader.h"
#include "scenes/SceneAudio.h"
#include "scenes/SceneData.h"
#include "scenes/WarfareBuilder.h"
#include "map/PropertyManager.h"
#include "ui/GameScreenUi.h"
#include "scenes/ListSectionsBuilder.h"
#include "ui/SectionManager.h"
#include "ui/SendTroopsDialog.h"
#include "warfare/BattleManager.h"
#include "warfare/BattleWindow.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void GameScene::Build(platform::Engine &engine, const std::filesystem::path &contentFolder,
	const GameSceneOptions &options)
{
	auto data = ReadSceneData(contentFolder / "game-scene.json");
	auto clockData = data.value("timerPanel", nlohmann::json::object());
	const std::string where = "game-scene.json timerPanel";

	// Start order, which is the order of each hook's handlers, is set by the
	// ranks of StartOrder.h (docs/day-pipeline.md); creation order decides
	// only among equal ranks, which puts the properties in registry order.
	auto &cameraObject = engine.CreateObject("Main Camera");
	cameraObject.transform.localPosition = {0, 0, -10};
	auto &camera = cameraObject.AddComponent<platform::Camera>();
	auto cameraData = data.value("camera", nlohmann::json::object());
	camera.orthographicSize = ReadFloat(cameraData, "orthographicSize", 8, "game-scene.json camera");

	auto &clockObject = engine.CreateObject("TimerPanel");
	auto &clock = clockObject.AddComponent<TimerPanel>();
	clock.time = ReadFloat(clockData, "time", 0, where);
	clock.dayLength = ReadFloat(clockData, "dayLength", 30, where);
	clock.currentDay = ReadInt(clockData, "currentDay", 1, where);

	engine.CreateObject("DayLog").AddComponent<DayLog>();

	AddSceneAudio(engine, contentFolder);
	engine.CreateObject("GameplayMusic").AddComponent<GameplayMusicManager>();

	auto &game = engine.CreateObject("GameManager").AddComponent<GameManager>();
	// A continued game starts as a new one would and its load sequence then
	// puts the saved state on it; only at the first start of the scene is a
	// failed load answered with a new game (SaveLoading).
	game.continueSavedGame = !SaveSystem::newGame;
	game.saveGameHandler = [] { return SaveSystem::SaveGame(); };
	auto economy = data.value("gameManager", nlohmann::json::object());
	game.foodInfluenceOverPopulationCoefficient = ReadFloat(economy, "foodInfluenceOverPopulationCoefficient", 0.1f,
		"game-scene.json gameManager");
	game.CanvasBattle = &engine.CreateObject("CanvasBattle");

	auto &events = engine.CreateObject("KEventManager").AddComponent<KEventManager>();
	platform::DesignReport eventProblems;
	events.KEvents = EventCatalogue::Load(contentFolder, eventProblems);

	auto &happenings = engine.CreateObject("KHappeningManager").AddComponent<KHappeningManager>();
	happenings.KHappenings = HappeningCatalogue::Load(contentFolder, events.KEvents, eventProblems);
	eventProblems.Log("");
	auto chances = data.value("happeningManager", nlohmann::json::object());
	const std::string chancesAt = "game-scene.json happeningManager";
	for(auto [key, field] : {std::pair{"HappenningChance", &happenings.HappenningChance},
			std::pair{"ChanceMuitoComum", &happenings.ChanceMuitoComum},
			std::pair{"ChanceComum", &happenings.ChanceComum}, std::pair{"ChanceNormal", &happenings.ChanceNormal},
			std::pair{"ChanceRaro", &happenings.ChanceRaro}, std::pair{"ChanceMuitoRaro", &happenings.ChanceMuitoRaro}})
		*field = ReadFloat(chances, key, *field, chancesAt);
	HappeningWindowTemplates::Install(game, contentFolder);
	HappeningWindow::autoAnswer = options.autoAnswer;

	auto &happiness = engine.CreateObject("HappinessManager").AddComponent<HappinessManager>();
	auto happinessData = data.value("happinessManager", nlohmann::json::object());
	const std::string happinessAt = "game-scene.json happinessManager";
	happiness.happinessLostByLosingBattle = ReadFloat(happinessData, "happinessLostByLosingBattle", 5, happinessAt);
	happiness.happinessGainedByWinningBattle = ReadFloat(happinessData, "happinessGainedByWinningBattle", 5,
		happinessAt);

	auto &defeat = engine.CreateObject("DefeatConditionManager").AddComponent<DefeatConditionManager>();
	auto limits = data.value("defeatConditionManager", nlohmann::json::object());
	const std::string limitsAt = "game-scene.json defeatConditionManager";
	defeat.GameOverMoney = ReadInt(limits, "GameOverMoney", 0, limitsAt);
	defeat.GameOverHappiness = ReadInt(limits, "GameOverHappiness", 0, limitsAt);
	defeat.GameOverPopulation = ReadInt(limits, "GameOverPopulation", 0, limitsAt);
	happiness.numberOfTurnsBattlesAffectHappiness = ReadInt(happinessData, "numberOfTurnsBattlesAffectHappiness", 5,
		happinessAt);
	for(const auto &fired : options.firedEvents)
		if(!events.FireEvent(fired.name, fired.intensity))
			platform::Log::Error("No event named '" + fired.name + "' to start.");
	game.EditButtons = &engine.CreateObject("EditButtons");

	auto realm = RealmLoader::Load(contentFolder / "map");
	for(const auto &problem : realm.problems)
		platform::Log::Error("Map data " + problem.Describe() + "; skipped.");
	auto built = RealmBuilder::Build(engine, realm.design, game);
	WarfareBuilder::Build(engine, contentFolder, realm.design, built, game, cameraObject);
	if(auto *movement = cameraObject.GetComponent<CameraMovement>()) {
		// A pan moves the camera by the finger's movement times MovementSpeed
		// times a tenth of the view's half-height. The screen is 1280
		// reference pixels tall and shows twice the half-height, so 10/640
		// (0.015625) makes the map follow the finger at every zoom.
		auto settings = data.value("cameraMovement", nlohmann::json::object());
		const std::string at = "game-scene.json cameraMovement";
		movement->MovementSpeed = ReadFloat(settings, "MovementSpeed", movement->MovementSpeed, at);
		movement->ZoomSpeed = ReadFloat(settings, "ZoomSpeed", movement->ZoomSpeed, at);
		movement->zoomAnimationTax = ReadFloat(settings, "zoomAnimationTax", movement->zoomAnimationTax, at);
		movement->MinDist = ReadFloat(settings, "MinDist", movement->MinDist, at);
		movement->MaxDist = ReadFloat(settings, "MaxDist", movement->MaxDist, at);
		movement->WheelZoomFactor = ReadFloat(settings, "WheelZoomFactor", movement->WheelZoomFactor, at);
	}

	// The game screen: the strip of sections with its tab bar, the soldier
	// panel that shows the battle canvas and the arrows, and the battle window.
	auto &canvasHUD = engine.CreateObject("CanvasHUD");
	canvasHUD.AddComponent<platform::Canvas>().keepToSafeArea = true;
	canvasHUD.AddComponent<platform::RectTransform>().Stretch();
	game.CanvasHUD = &canvasHUD;
	SectionManager::Build(canvasHUD, contentFolder, game.CanvasBattle.Get(), game.EditButtons.Get(),
		[&contentFolder](platform::GameObject &page, const std::string &kind) {
			return ListSectionsBuilder::Build(page, kind, contentFolder);
		});
	// After the sections, so that the dialog draws over the tab bar.
	SendTroopsDialog::Build(engine, canvasHUD, contentFolder);
	if(auto *battles = engine.FindObjectOfType<BattleManager>())
		battles->battleWindow = &BattleWindow::Build(engine, contentFolder);
	// The top bar (whose day bar becomes the clock's), the property windows'
	// canvas and template, and the map's touch surface.
	if(auto *registry = built.registry ? built.registry->GetComponent<PropertyManager>() : nullptr)
		GameScreenUi::Install(engine, *registry, clock, contentFolder);
	// Last on the screen's canvas, so that a notice shows over everything on it.
	SaveNotice::Build(canvasHUD);

	// Last on the interface canvas, so that an end screen covers everything.
	GameFinishedScreens::Settings endSettings;
	endSettings.menuScene = options.menuScene;
	endSettings.firstDay = clock.currentDay;
	endSettings.resetSaveData = [] { SaveSystem::ResetSaveData(); };
	GameFinishedScreens::Build(engine, canvasHUD, contentFolder, game, endSettings);

	auto &starting = engine.CreateObject("StartingKingdomController").AddComponent<StartingKingdomController>();
	starting.mainCamera = &cameraObject;
	// The computer kingdoms' upgrade answers only after the draw: wired
	// before it, the player's own kingdom would answer the player's upgrades
	// for free. A continued game knows its kingdom once its save is read, and
	// wires them then.
	if(!game.continueSavedGame) {
		starting.DefinePlayerKingdom();
		WarfareBuilder::WireUpgradeAnswers(engine, realm.design, built, starting.PlayerKingdom());
	}
	game.loadSequence = [&engine, &game, design = realm.design, built, first = true]() mutable {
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
