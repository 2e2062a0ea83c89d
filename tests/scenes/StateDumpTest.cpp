/*
 * Builds small worlds, dumps their state as JSON and compares the parsed result with what was set
 * up. The first tests go through ToJson and cover a full map, a scene without managers and running
 * events; the last two go through WriteTo, to a file and to the standard output. The map tests
 * share a fixture that supplies the registry, the game and a data folder, and run a frame after
 * creating objects and before dumping.
 */
#include "map/MapWorld.h"

#include "events/KEventManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/StateDump.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

class StateDumpTest : public MapWorld {
protected:
	// Parsing throws on malformed JSON, so each test that calls this also checks the syntax.
	json Dump() const { return json::parse(StateDump(*engine).ToJson()); }
};

TEST_F(StateDumpTest, WritesTheClockTheStocksAndEveryPropertyInRegistryOrder)
{
	auto &camera = Create("Camera").AddComponent<platform::Camera>();
	camera.SetPosition({2, -1.5f});
	camera.orthographicSize = 7;
	auto &clock = Create("Timer").AddComponent<TimerPanel>();
	clock.dayLength = 1000;
	auto &starting = Create("Starting kingdom").AddComponent<StartingKingdomController>();
	starting.SetPlayerKingdom(Kingdom::Red);
	// The castle is made last but listed first: its region comes before the
	// mine in the registry's depth-first order.
	auto &region = Create("Region", registryObject);
	// Positions are dumped in world space: the region's 10 plus the castle's own 0.5 gives the
	// 10.5 expected below.
	region.transform.localPosition = {10, 0, 0};
	auto &mine = Add("Mina", Kingdom::Blue, PropertyType::Mine, false, {-3.25f, 1.5f});
	auto &castle = Add("Castelo", Kingdom::Red, PropertyType::Castle, true, {0.5f, 14.3f}, &region);
	Frames(1);

	clock.SetCurrentDay(7);
	game->Gold = 1250, game->Food = 980, game->Building = 1010;
	game->GoldNext = 45, game->FoodNext = -5, game->BuildingNext = 12;
	game->Population = 23, game->Happiness = 87.5f;
	castle.SetLevel(Level::Level3);
	castle.SetSoldiers(SoldierType::InProperty, 21);
	castle.SetSoldiers(SoldierType::ToGetOut, 4);
	castle.SetSoldiers(SoldierType::Enemy, 9);
	// Only the current kingdom changes: the dump still gives Blue as the original one and false
	// for dominated.
	mine.ChangeKingdom(Kingdom::Red);

	auto state = Dump();
	EXPECT_EQ(state["day"], 7);
	EXPECT_EQ(state["stocks"], json::parse(R"({"gold": 1250, "food": 980, "building": 1010, "goldNext": 45,
		"foodNext": -5, "buildingNext": 12, "population": 23, "happiness": 87.5})"));
	EXPECT_EQ(state["playerKingdom"], "Red");
	EXPECT_EQ(state["camera"], json::parse(R"({"position": [2, -1.5], "orthographicSize": 7})"));
	ASSERT_EQ(state["properties"].size(), 2u);
	// The whole object is compared, so an extra or renamed key fails too. 14.3 must be written in
	// the float's short form; widened to double it would read 14.3000002 and differ.
	EXPECT_EQ(state["properties"][0], json::parse(R"({"index": 0, "name": "Castelo", "type": "Castle",
		"kingdom": "Red", "originalKingdom": "Red", "dominated": true, "mainProperty": true, "level": 3,
		"soldiers": 21, "soldiersToGetOut": 4, "enemySoldiers": 9, "position": [10.5, 14.3], "arrows": []})"));
	const auto &second = state["properties"][1];
	EXPECT_EQ(second["index"], 1);
	EXPECT_EQ(second["name"], "Mina");
	EXPECT_EQ(second["type"], "Mine");
	EXPECT_EQ(second["kingdom"], "Red");
	EXPECT_EQ(second["originalKingdom"], "Blue");
	EXPECT_EQ(second["dominated"], false);
	EXPECT_EQ(second["mainProperty"], false);
	EXPECT_EQ(second["position"], json::parse("[-3.25, 1.5]"));
}

// A scene without the game's managers, as the main menu is.
class EmptySceneDumpTest : public TestWorld {};

TEST_F(EmptySceneDumpTest, APartTheSceneLacksIsNullAndNothingIsCreated)
{
	Create("Menu");
	Frames(1);
	// Counted before the dump, so that a lookup which creates a missing manager would show up as
	// an extra root or a persistent scene.
	auto objects = engine->ActiveScene()->Roots().size();

	auto state = json::parse(StateDump(*engine).ToJson());
	for(const char *part : {"day", "stocks", "eventTotals", "playerKingdom", "camera", "activeEvents", "properties"})
		EXPECT_TRUE(state[part].is_null()) << part;
	EXPECT_EQ(engine->ActiveScene()->Roots().size(), objects);
	EXPECT_EQ(engine->PersistentScene(), nullptr);
}

TEST_F(StateDumpTest, WritesTheRunningEventsWithEveryFieldInRunningOrder)
{
	auto &events = Create("Events").AddComponent<KEventManager>();
	auto fair = std::make_shared<KEvent>();
	fair->assetName = "TradeFair";
	fair->mode = Mode::UseAbsolute;
	fair->AbsoluteGoldHeavy = 280;
	fair->Duration = 2;
	auto truce = std::make_shared<KEvent>();
	truce->assetName = "Truce";
	truce->battle = Battle::NotAllowed;
	Frames(1);
	events.FireEvent(truce, Intensity::light);
	events.FireEvent(fair, Intensity::heavy);
	// One day end takes the fair's duration of 2 down to the 1 expected below.
	events.OnAfterDayEnd();

	auto state = Dump();
	ASSERT_EQ(state["activeEvents"].size(), 2u);
	EXPECT_EQ(state["activeEvents"][0]["assetName"], "Truce");
	const auto &running = state["activeEvents"][1];
	EXPECT_EQ(running.size(), 37u) << "the asset name and the 36 fields";
	EXPECT_EQ(running["ActiveIntensity"], "heavy");
	EXPECT_EQ(running["mode"], "UseAbsolute");
	EXPECT_EQ(running["LeftDuration"], 1);
	EXPECT_EQ(running["AbsoluteGoldHeavy"], 280);
	EXPECT_EQ(running["PortugueseExhibitionName"], "Novo Evento");
	// The totals combine both events: 280 gold from the fair's heavy value, the battle ban from
	// the truce.
	EXPECT_EQ(state["eventTotals"], json::parse(R"({"gold": 280, "food": 0, "building": 0, "population": 0,
		"happiness": 0, "canBattle": false})"));
}

TEST_F(StateDumpTest, ReplacesTheFileWholeAndReportsAFileItCannotWrite)
{
	Add("Castelo", Kingdom::Blue, PropertyType::Castle, true);
	Frames(1);
	auto file = dataFolder / "state.json";
	// The temporary stream closes at the end of this statement. The old content is long, so
	// leftovers after a shorter dump would break the parse below.
	std::ofstream(file) << std::string(10000, 'x');

	ASSERT_TRUE(StateDump(*engine).WriteTo(file));
	std::stringstream written;
	written << std::ifstream(file).rdbuf();
	EXPECT_EQ(json::parse(written.str())["properties"].size(), 1u);
	EXPECT_FALSE(std::filesystem::exists(dataFolder / "state.json.tmp"));

	platform::LogCapture log;
	// The parent folder does not exist, so the write must fail with false and a log line.
	EXPECT_FALSE(StateDump(*engine).WriteTo(dataFolder / "no such folder" / "state.json"));
	EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(StateDumpTest, ADashMeansTheStandardOutput)
{
	Add("Castelo", Kingdom::Blue, PropertyType::Castle, true);
	Frames(1);
	testing::internal::CaptureStdout();
	bool written = StateDump(*engine).WriteTo("-");
	// Capture ends before the assertion, so that a failure message still reaches the console.
	auto output = testing::internal::GetCapturedStdout();
	ASSERT_TRUE(written);
	EXPECT_EQ(json::parse(output)["properties"].size(), 1u);
	EXPECT_FALSE(std::filesystem::exists("-"));
}

} // namespace
