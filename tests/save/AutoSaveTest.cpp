#include "SaveDataCompare.h"
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/GameFinishedMenu.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/AutoSave.h"
#include "save/SaveCapture.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/PauseMenu.h"
#include "warfare/BattleArrowController.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Log.h"

#include <fstream>
#include <random>

namespace {

// The shipped game scene as the game's own runs build it, saving without
// being asked, with the saves written on the worker thread as they are
// there. Battles are fought at once, so a day end is one long frame.
class AutoSaveTest : public TestWorld {
protected:
	explicit AutoSaveTest(bool autosave = true)
	{
		SaveSystem::WriteInBackground(true);
		GameSceneOptions options;
		options.autosave = autosave;
		options.quickBattles = true;
		RegisterScenes(*engine, FB_CONTENT_DIR, options);
	}
	~AutoSaveTest() override
	{
		SaveSystem::WriteInBackground(false);
		SaveSystem::newGame = true;
	}

	void StartScene(bool continueGame)
	{
		SaveSystem::newGame = !continueGame;
		engine->LoadScene(GameScene::Name);
		Frames(3);
		// Nor do happenings come up: their windows would hold the clock.
		engine->FindObjectOfType<KHappeningManager>()->HappenningChance = 0;
	}
	void EndTheDay()
	{
		Frames(1, engine->FindObjectOfType<TimerPanel>()->dayLength);
		Frames(2);
	}
	SaveData Snapshot() const
	{
		auto &starting = StartingKingdomController::Instance();
		return SaveCapture::Take(GameManager::Instance(), engine->FindObjectOfType<TimerPanel>(),
			PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	}
	// What is on disk once every write has ended; none when nothing is.
	std::optional<SaveData> Saved() const
	{
		if(!SaveSystem::FinishWriting() || !SaveSystem::CheckSaveDataExistence())
			return std::nullopt;
		return SaveSystem::LoadGame();
	}

	platform::LogCapture log;
};

class ScriptedRun : public AutoSaveTest {
protected:
	ScriptedRun() : AutoSaveTest(false) {}
};

} // namespace

TEST_F(AutoSaveTest, SavesAtEachDayEndOnceTheBattlesAreOver)
{
	StartScene(false);
	ASSERT_FALSE(Saved()) << "nothing is saved before the first day end";
	for(int day = 2; day <= 3; ++day) {
		EndTheDay();
		auto saved = Saved();
		ASSERT_TRUE(saved);
		EXPECT_EQ(saved->day, day);
		// The soldiers' income of the battles' end is in it.
		ExpectSame(*saved, Snapshot());
	}
}

TEST_F(AutoSaveTest, IsTheLastHandlerOfTheBattlesEnd)
{
	StartScene(false);
	const auto &handlers = TimerPanel::OnBattleEnded.Handlers();
	ASSERT_FALSE(handlers.empty());
	EXPECT_EQ(handlers.back().Instance(), static_cast<const void *>(engine->FindObjectOfType<AutoSave>()));
}

TEST_F(AutoSaveTest, SavesWhenSetAsideAndWhenQuitting)
{
	StartScene(false);
	auto &game = GameManager::Instance();
	game.Gold = 4321;
	engine->SetApplicationPaused(true);
	auto saved = Saved();
	ASSERT_TRUE(saved) << "a minimised window or a hidden page saves";
	EXPECT_EQ(saved->gold, 4321);

	engine->SetApplicationPaused(false);
	game.Gold = 5432;
	engine->Quit();
	saved = Saved();
	ASSERT_TRUE(saved);
	EXPECT_EQ(saved->gold, 5432);
}

TEST_F(AutoSaveTest, MainMenuFromThePauseMenuSavesFirst)
{
	StartScene(false);
	GameManager::Instance().Gold = 4321;
	auto &menu = *engine->FindObjectOfType<PauseMenu>();
	menu.Pause();
	menu.ReturnToMainMenu();
	Frames(2);
	auto saved = Saved();
	ASSERT_TRUE(saved) << "Continue would be dimmed";
	EXPECT_EQ(saved->gold, 4321);
}

TEST_F(AutoSaveTest, AFinishedGameIsNeverSaved)
{
	StartScene(false);
	EndTheDay();
	ASSERT_TRUE(Saved());
	GameManager::Instance().GameLost();
	Frames(2);
	ASSERT_FALSE(Saved()) << "the end of the game deletes the save";
	engine->SetApplicationPaused(true);
	engine->SetApplicationPaused(false);
	auto &menu = *engine->FindObjectOfType<PauseMenu>();
	menu.ReturnToMainMenu();
	engine->Quit();
	EXPECT_FALSE(Saved());
}

TEST_F(AutoSaveTest, AContinuedGameIsNotSavedBeforeItsSaveIsOnIt)
{
	StartScene(false);
	GameManager::Instance().Gold = 4321;
	ASSERT_TRUE(GameManager::Instance().SaveGame());

	// Set aside in the first frame of the continued game, while its load
	// waits for the map to be numbered: the opening state must not be saved.
	SaveSystem::newGame = false;
	engine->LoadScene(GameScene::Name);
	Frames(1);
	ASSERT_TRUE(GameManager::Instance().loadingSave);
	engine->SetApplicationPaused(true);
	engine->SetApplicationPaused(false);
	auto saved = Saved();
	ASSERT_TRUE(saved);
	EXPECT_EQ(saved->gold, 4321);
	Frames(2);
	EXPECT_EQ(GameManager::Instance().Gold, 4321);
}

TEST_F(ScriptedRun, SavesOnlyWhenTold)
{
	StartScene(false);
	EndTheDay();
	engine->SetApplicationPaused(true);
	engine->SetApplicationPaused(false);
	auto &menu = *engine->FindObjectOfType<PauseMenu>();
	menu.Pause();
	menu.ReturnToMainMenu();
	Frames(2);
	engine->Quit();
	EXPECT_FALSE(Saved());
}

namespace {

// A seeded game: ten days of random orders, with the computer kingdoms
// invading, then five quiet days (no orders, no invasions, so no dice), and
// the end. Continued half way, the quiet days play alike, and the end
// screen's figures are those of the game played straight through only if
// the battles counted before the save come back with it.
class EndScreenFigures : public AutoSaveTest {
protected:
	// A new run of the program, on the same data folder.
	void Launch(std::uint64_t seed)
	{
		engine.reset();
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, seed});
		GameSceneOptions options;
		options.autosave = true;
		options.quickBattles = true;
		options.playerKingdom = Kingdom::Red;
		RegisterScenes(*engine, FB_CONTENT_DIR, options);
	}

	std::string Play(bool continueHalfWay)
	{
		Launch(77);
		SaveSystem::ResetSaveData();
		StartScene(false);
		engine->Destroy(engine->FindObjectOfType<DefeatConditionManager>()->gameObject());
		std::mt19937 player(5);
		for(int day = 0; day < 10; ++day) {
			for(int order = 0; order < 4; ++order) {
				std::vector<BattleArrowController *> battles;
				for(auto *arrow : engine->FindObjectsOfType<BattleArrowController>())
					if(arrow->GetTipo() == ArrowType::Battle)
						battles.push_back(arrow);
				if(battles.empty())
					break;
				auto *arrow = battles[std::uniform_int_distribution<std::size_t>(0, battles.size() - 1)(player)];
				auto &dialog = SendTroopsBox::Instance();
				dialog.Activate(arrow, arrow->OpositeArrow());
				dialog.AddSoldiers(std::uniform_int_distribution(5, 30)(player));
				dialog.ConfirmSoldiers();
			}
			EndTheDay();
		}
		if(continueHalfWay) {
			// As a closed window is started again: the day end's save, continued.
			engine->Quit();
			SaveSystem::FinishWriting();
			Launch(78);
			StartScene(true);
			engine->Destroy(engine->FindObjectOfType<DefeatConditionManager>()->gameObject());
		}
		auto &happiness = HappinessManager::Instance();
		battlesBeforeTheQuietDays = happiness.BattlesWonInGame() + happiness.BattlesLostInGame();
		for(auto *invasion : engine->FindObjectsOfType<InvasionBehaviour>())
			engine->Destroy(*invasion);
		Frames(1); // the invasions are gone at the end of a frame
		for(int day = 0; day < 5; ++day)
			EndTheDay();
		GameManager::Instance().GameLost();
		Frames(1);
		auto *screen = dynamic_cast<GameFinishedMenu *>(GameManager::Instance().GameOverPanel.Get());
		return screen && screen->figures ? std::string(screen->figures->text) : std::string("no figures");
	}

	int battlesBeforeTheQuietDays = 0;
};

} // namespace

TEST_F(EndScreenFigures, AreTheSameForAGameContinuedHalfWay)
{
	std::string straight = Play(false);
	ASSERT_GT(battlesBeforeTheQuietDays, 0) << "a game with no battle shows nothing";
	EXPECT_EQ(Play(true), straight);
}

TEST_F(AutoSaveTest, MissingOrDamagedFiguresGiveZeros)
{
	auto stats = dataFolder / "SaveData.stats.json";
	for(const char *contents : std::initializer_list<const char *>{"", "{\"battlesWon\": 3",
			 "{\"battlesWon\": -1, \"battlesLost\": 2}", "[]", nullptr}) {
		StartScene(false);
		auto &happiness = HappinessManager::Instance();
		happiness.SetBattlesInGame(7, 8);
		ASSERT_TRUE(GameManager::Instance().SaveGame());
		ASSERT_TRUE(SaveSystem::FinishWriting());
		ASSERT_TRUE(std::filesystem::exists(stats));
		if(contents)
			std::ofstream(stats, std::ios::trunc) << contents;
		else
			std::filesystem::remove(stats);
		StartScene(true);
		EXPECT_EQ(HappinessManager::Instance().BattlesWonInGame(), 0) << (contents ? contents : "missing");
		EXPECT_EQ(HappinessManager::Instance().BattlesLostInGame(), 0);
		EXPECT_EQ(GameManager::Instance().Ending(), std::nullopt) << "the save itself loads";
	}
	// And whole, they come back; a new game deletes them with the save.
	HappinessManager::Instance().SetBattlesInGame(7, 8);
	ASSERT_TRUE(GameManager::Instance().SaveGame());
	StartScene(true);
	EXPECT_EQ(HappinessManager::Instance().BattlesWonInGame(), 7);
	EXPECT_EQ(HappinessManager::Instance().BattlesLostInGame(), 8);
	SaveSystem::ResetSaveData();
	EXPECT_FALSE(std::filesystem::exists(stats));
}
