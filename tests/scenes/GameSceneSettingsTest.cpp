#include "TestWorld.h"

#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/KHappeningManager.h"
#include "map/PropertyManager.h"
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
// rather than read back from the rows. A float setting's ends are floats
// (0.1f), which a file reaches with the decimal a designer writes (0.1). A setting that must keep its order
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
	{"timerPanel", "dayLength", 0.1f, 3600, false},
	{"timerPanel", "currentDay", 1, 100000, true},
	{"camera", "orthographicSize", 0.5f, 1000, false},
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
	{"cameraMovement", "MinDist", 0.1f, 1000, false, R"(, "MaxDist": 1000)"},
	{"cameraMovement", "MaxDist", 0.1f, 1000, false, R"(, "MinDist": 0.10000000149011612)"},
	{"cameraMovement", "WheelZoomFactor", 0.1f, 0.99f, false},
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
	platform::DesignReferences names;
	if(!file)
		return read;
	for(const auto &section : GameSceneSettings::Sections)
		if(auto part = file->Find(section.key))
			read.values = section.table->Read(*part, names);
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
		auto past = [&range](double value, double toward) {
			// A float setting is one past its end at the next float: a double between the two is read as the end.
			return range.whole ? value + (toward > value ? 1 : -1)
							   : static_cast<double>(std::nextafter(static_cast<float>(value), static_cast<float>(toward)));
		};
		for(double value : {range.min, range.max}) {
			auto read = ReadOne(range, Number(value));
			EXPECT_EQ(read.problems, "");
			ASSERT_TRUE(read.values.contains(range.key));
			EXPECT_EQ(std::get<double>(read.values.at(range.key)), value);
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
	platform::DesignReferences names;
	settings.Read(*file, names);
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
	platform::DesignReferences names;
	GameSceneSettings{}.Read(*file, names);
	ASSERT_EQ(report.Problems().size(), 2u);
	EXPECT_EQ(report.Problems()[0].Describe(), "game-scene.json: timerPanl: unknown key");
	EXPECT_EQ(report.Problems()[1].Describe(), "game-scene.json: camera.orthographicSise: unknown key");
}

// The realm's registry must name every picture; a wrong colour is reported
// and the registry keeps its own.
TEST(GameSceneSettings, TheRegistryNeedsEveryPictureAndKeepsItsColourForAWrongOne)
{
	std::string pictures;
	for(const auto &row : PropertyManager::DesignSettings.Rows())
		if(row.kind && std::string_view(row.key) != "pictures.MineLevel2")
			pictures += std::string(pictures.empty() ? "" : ", ") + "\"" + (row.key + 9) + "\": \"p.svg\"";
	platform::DesignReport report;
	auto file = platform::DesignNode::Parse(R"({"registry": {"pictures": {)" + pictures
		+ R"(}, "colours": {"RedOutline": "#zz0000"}, "invasionChancePerProperty": 0.5}})", "map/realm.json", report);
	ASSERT_TRUE(file);
	platform::DesignReferences names;
	auto values = PropertyManager::DesignSettings.Read(*file->Find("registry"), names);
	std::vector<std::string> problems;
	for(const auto &problem : report.Problems())
		problems.push_back(problem.Describe());
	EXPECT_EQ(problems, (std::vector<std::string>{
		"map/realm.json: registry.pictures.MineLevel2: is missing",
		"map/realm.json: registry.colours.RedOutline: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not \"#zz0000\"",
		"map/realm.json: registry.colours.DominatedLine: is missing",
		"map/realm.json: registry.colours.NotDominatedLine: is missing",
		"map/realm.json: registry.colours.NotDominatedProperty: is missing",
		"map/realm.json: registry.colours.BlueOutline: is missing",
		"map/realm.json: registry.colours.GreenOutline: is missing",
		"map/realm.json: registry.colours.OrangeOutline: is missing",
		"map/realm.json: registry.colours.PurpleOutline: is missing",
		"map/realm.json: registry.soldiersLostByCastleWhenPropertyIsDefeated: is missing",
	}));
	EXPECT_EQ(std::get<std::string>(values.at("pictures.CastleLevel1")), "p.svg");
	EXPECT_FALSE(values.contains("colours.RedOutline"));
	EXPECT_EQ(std::get<double>(values.at("invasionChancePerProperty")), 0.5);
	EXPECT_EQ(names.All().size(), 22u);
}

// The scene built without any content: every component holds what its rows
// call the default, so no builder keeps a default of its own.
class SceneWithoutContent : public TestWorld {
protected:
	template <class Component>
	std::vector<std::string> ExpectDefaults()
	{
		std::vector<std::string> keys;
		auto *built = engine->FindObjectOfType<Component>();
		EXPECT_NE(built, nullptr);
		if(!built)
			return keys;
		const auto &defaults = platform::SettingsTable<Component>::Defaults();
		for(const auto &row : Component::DesignSettings.Rows()) {
			EXPECT_EQ(row.get(*built), row.get(defaults)) << row.key;
			keys.push_back(row.key);
		}
		return keys;
	}
};

TEST_F(SceneWithoutContent, HoldsEveryRowsDefault)
{
	platform::LogCapture quiet;
	const GameContent none;
	GameScene::Build(*engine, none);
	ExpectDefaults<PropertyManager>();
	std::set<std::string> keys;
	for(const auto &some : {ExpectDefaults<TimerPanel>(), ExpectDefaults<platform::Camera>(),
			ExpectDefaults<HappinessManager>(), ExpectDefaults<DefeatConditionManager>(),
			ExpectDefaults<KHappeningManager>(), ExpectDefaults<GameManager>(), ExpectDefaults<CameraMovement>()})
		keys.insert(some.begin(), some.end());
	// Every row of the game scene's file is among the ranges above.
	EXPECT_EQ(keys.size(), std::size(Ranges));
	for(const Range &range : Ranges)
		EXPECT_TRUE(keys.contains(range.key)) << range.key;
}

} // namespace
