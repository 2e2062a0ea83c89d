#include "TestWorld.h"

#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/KHappeningManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

namespace {

// Every design setting of the game scene with the range a designer may use.
// A range is a rule of the game (a defeat limit at or below 0 gold, a share
// of the food forecast up to all of it), so it is written here once more
// rather than read back from the rows. A setting that must keep its order
// with another is read alongside that one at its widest.
struct Range {
	const char *section;
	const char *key;
	double min, max;
	bool whole;
	const char *alongside = "";
};
const Range Ranges[] = {
	{"timerPanel", "time", 0, 3600, false, R"(, "dayLength": 3600)"},
	{"timerPanel", "dayLength", 0.1, 3600, false},
	{"timerPanel", "currentDay", 1, 100000, true},
	{"camera", "orthographicSize", 0.5, 1000, false},
	{"happinessManager", "happinessLostByLosingBattle", 0, 100, false},
	{"happinessManager", "happinessGainedByWinningBattle", 0, 100, false},
	{"happinessManager", "numberOfTurnsBattlesAffectHappiness", 0, 1000, true},
	{"defeatConditionManager", "GameOverMoney", -100000, 0, true},
	{"defeatConditionManager", "GameOverHappiness", 0, 100, true},
	{"defeatConditionManager", "GameOverPopulation", 0, 10000, true},
	{"happeningManager", "HappenningChance", 0, 1, false},
	{"happeningManager", "ChanceMuitoComum", 0, 1, false},
	{"happeningManager", "ChanceComum", 0, 1, false},
	{"happeningManager", "ChanceNormal", 0, 1, false},
	{"happeningManager", "ChanceRaro", 0, 1, false},
	{"happeningManager", "ChanceMuitoRaro", 0, 1, false},
	{"gameManager", "foodInfluenceOverPopulationCoefficient", 0, 1, false},
	{"cameraMovement", "MovementSpeed", 0, 10, false},
	{"cameraMovement", "ZoomSpeed", 0, 10, false},
	{"cameraMovement", "zoomAnimationTax", 0, 10, false},
	{"cameraMovement", "MinDist", 0.1, 1000, false, R"(, "MaxDist": 1000)"},
	{"cameraMovement", "MaxDist", 0.1, 1000, false, R"(, "MinDist": 0.10000000149011612)"},
	{"cameraMovement", "WheelZoomFactor", 0.1, 0.99, false},
};

std::string Number(double value)
{
	char text[40];
	std::snprintf(text, sizeof text, "%.17g", value);
	return text;
}

// The section's values read from a one-setting file, and what was reported.
struct Read {
	platform::SettingValues values;
	std::string problems;
};
Read ReadOne(const Range &range, const std::string &value)
{
	platform::DesignReport report;
	auto file = platform::DesignNode::Parse(
		std::string("{\"") + range.section + "\": {\"" + range.key + "\": " + value + range.alongside + "}}",
		"game-scene.json", report);
	Read read;
	if(!file)
		return read;
	for(const auto &section : GameSceneSettings::Sections)
		if(auto part = file->Find(section.key))
			read.values = section.table->Read(*part);
	for(const auto &problem : report.Problems())
		read.problems += problem.Describe() + "\n";
	return read;
}

// A range's ends are taken as they stand; one past either end is reported
// with its place and left to the component's default.
TEST(GameSceneSettings, EachSettingTakesItsRangeAndRefusesOnePast)
{
	for(const Range &range : Ranges) {
		SCOPED_TRACE(std::string(range.section) + "." + range.key);
		// A float setting's ends are the nearest floats, which is what a file
		// must give to reach them.
		auto end = [&range](double value) { return range.whole ? value : static_cast<double>(static_cast<float>(value)); };
		auto past = [&range, &end](double value, double toward) {
			return range.whole ? value + (toward > value ? 1 : -1) : std::nextafter(end(value), toward);
		};
		for(double value : {end(range.min), end(range.max)}) {
			auto read = ReadOne(range, Number(value));
			EXPECT_EQ(read.problems, "");
			ASSERT_TRUE(read.values.contains(range.key));
			EXPECT_EQ(read.values.at(range.key), value);
		}
		constexpr double Infinity = std::numeric_limits<double>::infinity();
		for(double value : {past(range.min, -Infinity), past(range.max, Infinity)}) {
			auto read = ReadOne(range, Number(value));
			EXPECT_NE(read.problems.find(std::string("game-scene.json: ") + range.section + "." + range.key + ": "),
				std::string::npos) << read.problems;
			EXPECT_NE(read.problems.find(" is outside "), std::string::npos) << read.problems;
			EXPECT_FALSE(read.values.contains(range.key));
		}
	}
}

TEST(GameSceneSettings, SettingsOutOfOrderKeepTheirDefaults)
{
	platform::DesignReport report;
	auto file = platform::DesignNode::Parse(R"({"timerPanel": {"time": 40, "dayLength": 30},
		"cameraMovement": {"MinDist": 6, "MaxDist": 4, "ZoomSpeed": 2}})", "game-scene.json", report);
	ASSERT_TRUE(file);
	GameSceneSettings settings;
	settings.Read(*file);
	ASSERT_EQ(report.Problems().size(), 2u);
	EXPECT_EQ(report.Problems()[0].Describe(), "game-scene.json: timerPanel.time: is longer than the day; 0 is used");
	EXPECT_EQ(report.Problems()[1].Describe(),
		"game-scene.json: cameraMovement.MinDist: is above MaxDist; both keep their defaults");
	TimerPanel clock;
	settings.Apply(clock);
	EXPECT_EQ(clock.time, 0);
	EXPECT_EQ(clock.dayLength, 30);
	CameraMovement movement;
	settings.Apply(movement);
	EXPECT_EQ(movement.MinDist, CameraMovement{}.MinDist);
	EXPECT_EQ(movement.MaxDist, CameraMovement{}.MaxDist);
	EXPECT_EQ(movement.ZoomSpeed, 2);
}

TEST(GameSceneSettings, AnUnknownSectionOrKeyIsReported)
{
	platform::DesignReport report;
	auto file = platform::DesignNode::Parse(R"({"timerPanl": {}, "camera": {"orthographicSise": 3}})",
		"game-scene.json", report);
	ASSERT_TRUE(file);
	GameSceneSettings{}.Read(*file);
	ASSERT_EQ(report.Problems().size(), 2u);
	EXPECT_EQ(report.Problems()[0].Describe(), "game-scene.json: timerPanl: unknown key");
	EXPECT_EQ(report.Problems()[1].Describe(), "game-scene.json: camera.orthographicSise: unknown key");
}

// The scene built without any content: every component holds what its rows
// call the default, so no builder keeps a default of its own.
class SceneWithoutContent : public TestWorld {
protected:
	template <class Component>
	void ExpectDefaults()
	{
		auto *built = engine->FindObjectOfType<Component>();
		ASSERT_NE(built, nullptr);
		const auto &defaults = platform::SettingsTable<Component>::Defaults();
		for(const auto &row : Component::DesignSettings.Rows()) {
			EXPECT_EQ(row.get(*built), row.get(defaults)) << row.key;
			keys.insert(row.key);
		}
	}
	std::set<std::string> keys;
};

TEST_F(SceneWithoutContent, HoldsEveryRowsDefault)
{
	platform::LogCapture quiet;
	const GameContent none;
	GameScene::Build(*engine, none);
	ExpectDefaults<TimerPanel>();
	ExpectDefaults<platform::Camera>();
	ExpectDefaults<HappinessManager>();
	ExpectDefaults<DefeatConditionManager>();
	ExpectDefaults<KHappeningManager>();
	ExpectDefaults<GameManager>();
	ExpectDefaults<CameraMovement>();
	// Every row is among the ranges above.
	EXPECT_EQ(keys.size(), std::size(Ranges));
	for(const Range &range : Ranges)
		EXPECT_TRUE(keys.contains(range.key)) << range.key;
}

} // namespace
