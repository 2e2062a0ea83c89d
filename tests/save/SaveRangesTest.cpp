#include "TestWorld.h"

#include "autoplay/AutoPlaySettings.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/KEventManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/SaveCapture.h"
#include "save/SaveFileWriter.h"
#include "save/SaveLoading.h"
#include "save/SaveRanges.h"
#include "save/SaveStore.h"
#include "save/SaveSystem.h"
#include "save/SystemSaveDisk.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {

constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

constexpr std::array percentages = {&EventSaveData::PercentGoldLight, &EventSaveData::PercentFoodLight,
	&EventSaveData::PercentBuildingLight, &EventSaveData::PercentPeopleLight, &EventSaveData::PercentHappinessLight,
	&EventSaveData::PercentGoldMedium, &EventSaveData::PercentFoodMedium, &EventSaveData::PercentBuildingMedium,
	&EventSaveData::PercentPeopleMedium, &EventSaveData::PercentHappinessMedium, &EventSaveData::PercentGoldHeavy,
	&EventSaveData::PercentFoodHeavy, &EventSaveData::PercentBuildingHeavy, &EventSaveData::PercentPeopleHeavy,
	&EventSaveData::PercentHappinessHeavy};
constexpr std::array amounts = {&EventSaveData::AbsoluteGoldLight, &EventSaveData::AbsoluteFoodLight,
	&EventSaveData::AbsoluteBuildingLight, &EventSaveData::AbsoluteGoldMedium, &EventSaveData::AbsoluteFoodMedium,
	&EventSaveData::AbsoluteBuildingMedium, &EventSaveData::AbsoluteGoldHeavy, &EventSaveData::AbsoluteFoodHeavy,
	&EventSaveData::AbsoluteBuildingHeavy};

// One figure of the saved game, set the same way in the file and in the
// running game. The event figures are set on every running event, in the
// mode that makes them count.
struct Figure {
	const char *name;
	SaveRanges::Range range;
	void (*set)(SaveData &, std::int32_t);
};

void PrintTo(const Figure &figure, std::ostream *out)
{
	*out << figure.name;
}

void SetEvents(SaveData &data, const std::function<void(EventSaveData &)> &set)
{
	for(auto &event : *data.activeEvents)
		set(event);
}

const Figure figures[] = {
	{"gold", SaveRanges::Stock, [](SaveData &data, std::int32_t value) { data.gold = value; }},
	{"food", SaveRanges::Stock, [](SaveData &data, std::int32_t value) { data.food = value; }},
	{"building", SaveRanges::Stock, [](SaveData &data, std::int32_t value) { data.building = value; }},
	{"population", SaveRanges::Population, [](SaveData &data, std::int32_t value) { data.population = value; }},
	{"day", SaveRanges::Day, [](SaveData &data, std::int32_t value) { data.day = value; }},
	// The garrisons the player meets: the player's own attack them, and
	// theirs invade the player's.
	{"soldiers", SaveRanges::Soldiers,
		[](SaveData &data, std::int32_t value) {
			for(auto &property : data.properties)
				if(!property.dominated)
					property.soldiers = value;
		}},
	{"Duration", {1, KEvent::MaxDuration},
		[](SaveData &data, std::int32_t value) { SetEvents(data, [value](auto &event) { event.Duration = value; }); }},
	{"LeftDuration", {0, KEvent::MaxDuration},
		[](SaveData &data, std::int32_t value) {
			SetEvents(data, [value](auto &event) { event.LeftDuration = value; });
		}},
	{"Percent", {-KEvent::MaxPercent, KEvent::MaxPercent},
		[](SaveData &data, std::int32_t value) {
			SetEvents(data, [value](auto &event) {
				event.mode = Mode::UsePercentage;
				for(auto field : percentages)
					event.*field = value;
			});
		}},
	{"Absolute", {-KEvent::MaxAbsolute, KEvent::MaxAbsolute},
		[](SaveData &data, std::int32_t value) {
			SetEvents(data, [value](auto &event) {
				event.mode = Mode::UseAbsolute;
				for(auto field : amounts)
					event.*field = value;
			});
		}},
};

SaveData PlausibleSave()
{
	SaveData data;
	data.population = 10, data.happiness = 60, data.gold = data.food = data.building = 1000, data.day = 3;
	data.properties.resize(4);
	for(std::int32_t i = 0; i < 4; ++i)
		data.properties[static_cast<std::size_t>(i)] = {i, i == 0, 14, Level::Level1, Kingdom::Red};
	data.activeEvents.emplace(2);
	return data;
}

TEST(SaveRanges, EachFigureIsTakenAtTheEndsOfItsRangeAndRefusedBeyondThem)
{
	for(const Figure &figure : figures) {
		std::int64_t min = figure.range.min, max = figure.range.max;
		for(std::int64_t value : {min, max, min - 1, max + 1, std::int64_t{-1}, std::int64_t{IntMin},
				std::int64_t{IntMax}}) {
			if(value < IntMin || value > IntMax)
				continue;
			SaveData data = PlausibleSave();
			figure.set(data, static_cast<std::int32_t>(value));
			std::string problem = SaveRanges::Check(data);
			if(figure.range.Holds(value))
				EXPECT_EQ(problem, "") << figure.name << " at " << value;
			else
				EXPECT_NE(problem.find(figure.name), std::string::npos)
					<< figure.name << " at " << value << " is refused naming it: '" << problem << "'";
		}
	}
}

TEST(SaveRanges, TheFloatsMustBeFiniteAndNear)
{
	constexpr float nan = std::numeric_limits<float>::quiet_NaN(), huge = std::numeric_limits<float>::max();
	const std::pair<float SaveData::*, const char *> floats[] = {
		{&SaveData::happiness, "happiness"}, {&SaveData::cameraX, "cameraX"}, {&SaveData::cameraY, "cameraY"}};
	for(auto [field, name] : floats) {
		for(float wrong : {nan, huge, -huge, std::numeric_limits<float>::infinity()}) {
			SaveData data = PlausibleSave();
			data.*field = wrong;
			EXPECT_NE(SaveRanges::Check(data).find(name), std::string::npos) << name << " at " << wrong;
		}
		SaveData data = PlausibleSave();
		data.*field = -250.5f;
		EXPECT_EQ(SaveRanges::Check(data), "") << name;
	}
}

// A save outside the ranges is set aside like a damaged one, and the
// backup serves.
TEST(SaveRanges, AnImplausibleSaveGivesWayToTheBackup)
{
	platform::LogCapture log;
	auto folder = std::filesystem::temp_directory_path() / ("fivebanners-ranges-" + std::to_string(::getpid()));
	std::filesystem::create_directories(folder);
	SaveData backup = PlausibleSave(), save = PlausibleSave();
	save.day = IntMax;
	std::ofstream(folder / "SaveData.orv.bak", std::ios::binary) << SaveFileWriter::Write(backup);
	std::ofstream(folder / "SaveData.orv", std::ios::binary) << SaveFileWriter::Write(save);

	SystemSaveDisk disk;
	auto loaded = SaveStore(disk, folder / "SaveData.orv").Load({});
	ASSERT_TRUE(loaded.data);
	EXPECT_TRUE(loaded.fromBackup);
	EXPECT_EQ(loaded.data->day, backup.day);
	EXPECT_NE(loaded.reason.find("day is 2147483647"), std::string::npos) << loaded.reason;
	EXPECT_TRUE(std::filesystem::exists(folder / "SaveData.orv.unreadable"));
	std::filesystem::remove_all(folder);
}

// The shipped game continued from a save at the edges of what it holds, or
// with its figures set to the ends of a 32-bit count while it runs (what no
// save can bring, but saturating arithmetic must still hold), then played
// for ten days by the greedy computer player, who attacks wherever its odds
// allow: under UndefinedBehaviorSanitizer no overflow may occur, and every
// battle must end.
class SaveEdgesPlayTest : public TestWorld, public ::testing::WithParamInterface<Figure> {
protected:
	SaveEdgesPlayTest()
	{
		GameSceneOptions options;
		options.quickBattles = true;
		AutoPlaySettings settings;
		settings.strategy = AutoPlayStrategy::greedy;
		options.autoplay = settings;
		RegisterScenes(*engine, FB_CONTENT_DIR, options);
	}
	~SaveEdgesPlayTest() override { SaveSystem::newGame = true; }

	void StartScene(bool continueGame)
	{
		SaveSystem::newGame = !continueGame;
		engine->LoadScene(GameScene::Name);
		Frames(3);
		// No end of the game: ten whole days are played whatever the figures.
		engine->Destroy(engine->FindObjectOfType<DefeatConditionManager>()->gameObject());
		Frames(1);
	}

	SaveData Snapshot() const
	{
		auto &starting = StartingKingdomController::Instance();
		return SaveCapture::Take(GameManager::Instance(), engine->FindObjectOfType<TimerPanel>(),
			PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	}

	// A new game with an event running at each intensity, as its save.
	SaveData NewGameSave()
	{
		StartScene(false);
		auto &events = KEventManager::Instance();
		for(auto intensity : {Intensity::light, Intensity::medium, Intensity::heavy})
			events.FireEvent(events.KEvents[static_cast<std::size_t>(intensity)], intensity);
		return Snapshot();
	}

	// A continued game from `data`, written to the save file.
	void Continue(const SaveData &data)
	{
		std::ofstream(SaveSystem::path(), std::ios::binary | std::ios::trunc) << SaveFileWriter::Write(data);
		StartScene(true);
	}

	// The running game made to hold what `data` holds, as a load would,
	// without the file and its checks.
	void Put(const SaveData &data)
	{
		auto &starting = StartingKingdomController::Instance();
		SaveLoading::Apply(data, GameManager::Instance(), engine->FindObjectOfType<TimerPanel>(),
			PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	}

	void PlayTenDays()
	{
		auto *clock = engine->FindObjectOfType<TimerPanel>();
		for(int day = 0; day < 10; ++day)
			Frames(2, clock->GetDayLenght() / 2);
	}

	platform::LogCapture quiet;
};

TEST_P(SaveEdgesPlayTest, TheEndsOfTheRangeLoadAndPlay)
{
	const Figure &figure = GetParam();
	for(std::int64_t value : {figure.range.min, figure.range.max}) {
		SaveData data = NewGameSave();
		figure.set(data, static_cast<std::int32_t>(value));
		Continue(data);
		EXPECT_EQ(engine->FindObjectOfType<TimerPanel>()->GetCurrentDay(), data.day)
			<< figure.name << " at " << value << " is loaded";
		PlayTenDays();
	}
}

TEST_P(SaveEdgesPlayTest, TheEndsOfA32BitCountPlayInTheRunningGame)
{
	const Figure &figure = GetParam();
	for(std::int32_t value : {IntMin, std::int32_t{-1}, IntMax}) {
		// A garrison of two billion is two billion duels a battle: the count
		// is safe, but the test would never end.
		if(std::string_view(figure.name) == "soldiers" && value == IntMax)
			continue;
		SaveData data = NewGameSave();
		figure.set(data, value);
		Put(data);
		PlayTenDays();
	}
}

INSTANTIATE_TEST_SUITE_P(Figures, SaveEdgesPlayTest, ::testing::ValuesIn(figures),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
