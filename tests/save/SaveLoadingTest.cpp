/*
 * Runs the shipped game scene through saving, continuing and loading, with whole files and broken
 * ones. StartScene builds the scene, Play moves it away from its opening state, and Snapshot
 * captures the running game so that ExpectSame can compare it before and after a load. WriteFile
 * puts chosen bytes where SaveSystem looks for its save. The new-game flag, the disk and the
 * language are static state that outlives a test, so the fixture sets them back when it ends.
 */
#include "SaveBytes.h"
#include "SaveDataCompare.h"
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/KEventManager.h"
#include "i18n/TranslationManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/SaveCapture.h"
#include "save/SaveFileWriter.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"
#include "save/SystemSaveDisk.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "warfare/EnemyUpgradeBehaviour.h"

#include "platform/Log.h"

#include <fstream>

namespace {

// The shipped game scene, as the game runs it: a new game or a continued one.
class SaveLoadingTest : public TestWorld {
protected:
	SaveLoadingTest() { RegisterScenes(*engine, FB_CONTENT_DIR); }
	~SaveLoadingTest() override
	{
		SaveSystem::newGame = true;
		// A test's own disk is a local that is gone by now, so SaveSystem must not keep pointing
		// to it when the next test begins.
		SaveSystem::UseDisk(nullptr);
		TranslationManager::ResetLanguage();
	}

	void StartScene(bool continueGame)
	{
		// The flag is set before the scene is loaded, since it decides whether the scene starts a
		// new game or takes up the save.
		SaveSystem::newGame = !continueGame;
		engine->LoadScene(GameScene::Name);
		Frames(3);
	}

	SaveData Snapshot() const
	{
		auto &starting = StartingKingdomController::Instance();
		return SaveCapture::Take(GameManager::Instance(), engine->FindObjectOfType<TimerPanel>(),
			PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	}

	// Plays the game a little: holders, garrisons, levels and kingdoms moved
	// about, the stocks and the day changed, the camera moved, two events running.
	void Play()
	{
		auto &game = GameManager::Instance();
		game.Gold = 1234, game.Food = -56, game.Building = 789, game.Population = 4321, game.Happiness = 66.5f;
		engine->FindObjectOfType<TimerPanel>()->SetCurrentDay(17);
		StartingKingdomController::Instance().SetPlayerKingdom(Kingdom::Purple);
		StartingKingdomController::Instance().mainCamera->SetWorldPosition({3.25f, -7.5f, -10});
		int i = 0;
		// Figures follow the position, so that swapped records show: the fifth property, i = 4, is
		// not held and gets 33 soldiers, Level2 and Orange.
		for(const auto &property : PropertyManager::Instance().Propriedades) {
			property->SetDominated(i % 3 == 0, false);
			property->SetSoldiers(SoldierType::InProperty, 5 + 7 * i);
			property->SetLevel(static_cast<Level>(1 + i % 3));
			property->kingdom = static_cast<Kingdom>(i % 5);
			++i;
		}
		auto &events = KEventManager::Instance();
		ASSERT_FALSE(events.KEvents.empty());
		events.FireEvent(events.KEvents.front(), Intensity::heavy);
		events.FireEvent(events.KEvents.back(), Intensity::light);
		events.GetAllActiveEvents().front()->LeftDuration = 2;
	}

	void WriteFile(const std::string &bytes) const
	{
		std::ofstream out(SaveSystem::path(), std::ios::binary | std::ios::trunc);
		out << bytes;
	}

	SaveNotice &Notice() const { return *engine->FindObjectOfType<SaveNotice>(); }

	platform::LogCapture log;
};

} // namespace

TEST_F(SaveLoadingTest, AContinuedGameIsTheSavedOne)
{
	StartScene(false);
	Play();
	auto &game = GameManager::Instance();
	// Play writes the stocks directly, so the forecast is worked out anew before it is noted. The
	// tuple holds copies, which outlast the scene that StartScene replaces.
	game.RecomputeForecast();
	auto forecast = std::tuple(game.GoldNext, game.FoodNext, game.BuildingNext);
	SaveData saved = Snapshot();
	ASSERT_TRUE(game.SaveGame());

	StartScene(true);
	EXPECT_FALSE(TimerPanel::paused);
	ExpectSame(Snapshot(), saved);
	auto &loaded = GameManager::Instance();
	EXPECT_EQ(std::tuple(loaded.GoldNext, loaded.FoodNext, loaded.BuildingNext), forecast)
		<< "the forecast of the loaded realm, not of the map's design";
	auto &running = KEventManager::Instance().GetAllActiveEvents();
	ASSERT_EQ(running.size(), 2u);
	EXPECT_EQ(running[0]->LeftDuration, 2);
	EXPECT_EQ(running[0]->ActiveIntensity, Intensity::heavy);
	EXPECT_EQ(running[0]->PortugueseExhibitionName, KEventManager::Instance().KEvents.front()->PortugueseExhibitionName);
	EXPECT_FALSE(Notice().Showing());
	// The computer kingdoms answer the player's upgrades once the loaded
	// kingdom is known, and never with the player's own properties.
	auto answers = engine->FindObjectsOfType<EnemyUpgradeBehaviour>();
	EXPECT_FALSE(answers.empty());
	for(auto *answer : answers)
		for(const auto &property : answer->myProperties)
			EXPECT_NE(property->kingdom, Kingdom::Purple);
}

TEST_F(SaveLoadingTest, ASaveWithoutEventsLeavesTheEventListAsTheSceneStartedIt)
{
	StartScene(false);
	ASSERT_TRUE(GameManager::Instance().SaveGame());
	StartScene(true);
	EXPECT_TRUE(KEventManager::Instance().GetAllActiveEvents().empty());
}

// A property taken into another kingdom counts that kingdom's castles; after
// a load it must not count its map kingdom's again, or losing it would weaken
// a kingdom that lost nothing.
TEST_F(SaveLoadingTest, APropertyThatChangedKingdomKeepsItsNewKingdomsCastles)
{
	StartScene(false);
	auto &registry = PropertyManager::Instance();
	Property *taken = nullptr;
	for(const auto &property : registry.Propriedades)
		if(!property->mainProperty && property->kingdom != Kingdom::Red) {
			taken = property.Get();
			break;
		}
	ASSERT_NE(taken, nullptr);
	// The index is copied because taken points into the scene that the second StartScene replaces.
	const auto index = taken->index;
	taken->ChangeKingdom(Kingdom::Red);
	// Castles are noted by index, since objects of two scenes cannot be compared by pointer.
	auto castlesOf = [](const Property &property) {
		std::vector<std::int32_t> castles;
		for(const auto &castle : property.myCastles)
			castles.push_back(castle->index);
		return castles;
	};
	const auto saved = castlesOf(*taken);
	ASSERT_FALSE(saved.empty());
	// Another property than the taken one: position 0, or 1 when 0 itself was taken.
	const auto untouched = castlesOf(*registry.Propriedades[static_cast<std::size_t>(index == 0 ? 1 : 0)]);
	ASSERT_TRUE(GameManager::Instance().SaveGame());

	StartScene(true);
	auto &loaded = PropertyManager::Instance();
	EXPECT_EQ(castlesOf(*loaded.Propriedades[static_cast<std::size_t>(index)]), saved);
	EXPECT_EQ(castlesOf(*loaded.Propriedades[static_cast<std::size_t>(index == 0 ? 1 : 0)]), untouched)
		<< "a property that kept its kingdom keeps its list";
}

namespace {

struct BadSave {
	const char *name;
	// A function rather than fixed bytes, because the table is built before a game runs, and rows
	// such as TooFewProperties only make sense against the running map's own properties.
	std::function<std::string(SaveData)> bytes; // from the running game's save
	const char *reason;
};

std::vector<BadSave> BadSaves()
{
	// Turns a change to the state into a row's function. The state is passed by value, so the
	// snapshot that the test compares with later stays untouched.
	auto write = [](auto change) { return [change](SaveData data) { change(data); return SaveFileWriter::Write(data); }; };
	return {
		{"Truncated", [](SaveData data) { auto bytes = SaveFileWriter::Write(data); return bytes.substr(0, bytes.size() / 2); },
			"ends in the middle"},
		{"IndexOutsideTheRegistry", write([](SaveData &data) { data.properties.back().index = 999; }), "999, outside"},
		{"IndexTwice", write([](SaveData &data) { data.properties.back().index = 0; }), "saved twice"},
		{"TooFewProperties", write([](SaveData &data) { data.properties.pop_back(); }), "properties and the map"},
		{"NullElement", [](SaveData data) {
			// The properties array's first element, a reference, becomes a null.
			auto bytes = SaveFileWriter::Write(data);
			// These bytes end the array's header, so its first element starts right after them. A
			// reference takes 5 bytes, the type byte and a 32-bit id, and a null just one, so the
			// file becomes 4 bytes shorter.
			auto arrayEnd = SaveBytes().Byte(4).Str("PropertySaveData").I32(2).bytes;
			return bytes.replace(bytes.find(arrayEnd) + arrayEnd.size(), 5, SaveBytes().Byte(10).bytes);
		}, "properties[0] is null"},
		{"KingdomOutOfRange", write([](SaveData &data) { data.properties[1].kingdom = static_cast<Kingdom>(7); }),
			"7, which is no Kingdom"},
		{"NotASave", [](SaveData) { return std::string("{\"gold\": 5}"); }, "header"},
	};
}

} // namespace

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class BadSaveFile : public SaveLoadingTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveFile, ChangesNothingTellsThePlayerAndIsKeptAside)
{
	StartScene(false);
	Play();
	SaveData before = Snapshot();
	std::string bytes = GetParam().bytes(before);
	WriteFile(bytes);

	// Loads into the running game, not through a new scene. Some rows are wrong only in their last
	// property and still nothing may change, so the whole save has to be checked before the first
	// value is set.
	GameManager::Instance().LoadGame();
	Frames(3);
	ExpectSame(Snapshot(), before);
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_EQ(Notice().ShownText(), "O jogo salvo não pôde ser lido.");
	EXPECT_TRUE(log.Contains(GetParam().reason)) << "the log says why";
	EXPECT_FALSE(std::filesystem::exists(SaveSystem::path()));
	std::ifstream aside(SaveSystem::path().string() + ".unreadable", std::ios::binary);
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bytes) << "kept whole, never deleted";
}

INSTANTIATE_TEST_SUITE_P(Table, BadSaveFile, ::testing::ValuesIn(BadSaves()),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveLoadingTest, ContinuingAnUnreadableSaveStartsANewGame)
{
	WriteFile("garbage");
	StartScene(true);
	// Further frames let the scene be built a second time, now as a new game.
	Frames(2);
	EXPECT_TRUE(SaveSystem::newGame);
	EXPECT_TRUE(GameManager::Instance().continueSavedGame == false) << "the scene was built again as a new game";
	// A new game: the drawn kingdom's properties are the player's.
	Kingdom player = StartingKingdomController::Instance().PlayerKingdom();
	// Counts the held properties, as the equality alone would also pass if the player's kingdom
	// had none.
	int held = 0;
	for(const auto &property : PropertyManager::Instance().Propriedades) {
		EXPECT_EQ(property->dominated, property->kingdom == player) << property->gameObject().Name();
		held += property->dominated;
	}
	EXPECT_GT(held, 0);
	EXPECT_EQ(Notice().ShownText(), "O jogo salvo não pôde ser lido.");
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_TRUE(std::filesystem::exists(SaveSystem::path().string() + ".unreadable"));
}

TEST_F(SaveLoadingTest, ContinuingAMissingSaveStartsANewGame)
{
	StartScene(true);
	Frames(2);
	// Exactly once: building the scene again as a new game must not report the missing file a
	// second time.
	EXPECT_EQ(log.Count(platform::Log::Level::Error, "Save file not found in path: '" + SaveSystem::path().string() + "'"), 1);
	EXPECT_TRUE(SaveSystem::newGame);
	EXPECT_EQ(Notice().ShownText(), "O jogo salvo não pôde ser lido.");
}

TEST_F(SaveLoadingTest, AnUnreadableSaveGivesWayToTheBackup)
{
	StartScene(false);
	Play();
	SaveData first = Snapshot();
	ASSERT_TRUE(SaveSystem::SaveGame());
	// The second save turns the first into the backup, and the gold tells them apart: 5 in the
	// newer one, 1234 in the backup that must come back.
	GameManager::Instance().Gold = 5;
	ASSERT_TRUE(SaveSystem::SaveGame());
	WriteFile("cut");

	TranslationManager::ChangeLanguage();
	StartScene(true);
	ExpectSame(Snapshot(), first);
	EXPECT_EQ(Notice().ShownText(), "The saved game could not be read. The game goes on from the previous save.");
}

namespace {

// Only writing fails, with the error as its result; the other disk operations stay real, so a test
// can see what a failed save leaves behind.
class FullDisk : public SystemSaveDisk {
public:
	std::string Write(int, std::string_view) override { return "cannot write: No space left on device"; }
};

} // namespace

TEST_F(SaveLoadingTest, AFailedSaveKeepsTheOldOneAndTellsThePlayer)
{
	StartScene(false);
	ASSERT_TRUE(SaveSystem::SaveGame());
	SaveData old = Snapshot();
	// Play moves the game away from the saved state, so that reading old back proves the failed
	// save left the file alone.
	Play();
	FullDisk disk;
	SaveSystem::UseDisk(&disk);
	EXPECT_FALSE(GameManager::Instance().SaveGame());
	EXPECT_EQ(Notice().ShownText(), "Não foi possível salvar o jogo.");
	EXPECT_TRUE(log.Contains("No space left on device"));
	EXPECT_TRUE(log.Contains("The previous save is kept."));
	SaveSystem::UseDisk(nullptr);
	auto loaded = SaveSystem::LoadGame();
	ASSERT_TRUE(loaded);
	ExpectSame(*loaded, old);

	TranslationManager::ChangeLanguage();
	SaveSystem::UseDisk(&disk);
	GameManager::Instance().SaveGame();
	EXPECT_EQ(Notice().ShownText(), "The game could not be saved.");
	// 400 frames of 1/60 second are about 6.7 seconds, within which the notice has to be gone.
	Frames(400, 1.0f / 60);
	EXPECT_FALSE(Notice().Showing()) << "the notice goes away by itself";
}

// The log tells what the player has after a failed save: the save before,
// or none, never a save that is not there.
TEST_F(SaveLoadingTest, AFailedFirstSaveDoesNotClaimAnEarlierOne)
{
	StartScene(false);
	FullDisk disk;
	SaveSystem::UseDisk(&disk);
	// Depends on the test starting with no save on the disk.
	EXPECT_FALSE(GameManager::Instance().SaveGame());
	EXPECT_TRUE(log.Contains("There was no earlier save."));
	EXPECT_FALSE(log.Contains("The previous save is kept"));
}

TEST_F(SaveLoadingTest, TheSaveAndItsBackupCountAsOne)
{
	StartScene(false);
	EXPECT_FALSE(SaveSystem::CheckSaveDataExistence());
	ASSERT_TRUE(SaveSystem::SaveGame());
	ASSERT_TRUE(SaveSystem::SaveGame());
	std::filesystem::remove(SaveSystem::path());
	EXPECT_TRUE(SaveSystem::CheckSaveDataExistence()) << "the backup alone";
	EXPECT_TRUE(SaveSystem::LoadGame());
	// Just the backup is left at this point, so the reset has to delete that as well as the save.
	SaveSystem::ResetSaveData();
	EXPECT_FALSE(SaveSystem::CheckSaveDataExistence());
}
