/*
 * Checks how JSON event definitions become catalogue entries and how faults in them are reported.
 * One test loads the shipped content from disk; the others build a small document from Entry() and
 * send it through Parse, which hands back the events beside the problems found. The fault cases
 * alter one entry, put a sound one after it, and look for part of a message and the number of
 * entries kept. The last test reads texts such as "Fair:heavy" against a catalogue made the same
 * way.
 */
#include "scenes/EventCatalogue.h"
#include "scenes/FiredEvent.h"

#include "platform/design/DesignNode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using nlohmann::json;

std::string Problems(const platform::DesignReport &report)
{
	std::string all;
	for(const auto &problem : report.Problems())
		all += problem.Describe() + "\n";
	return all;
}

struct Parsed {
	KEventManager::Catalogue events;
	platform::DesignReport problems;
};

// Turns the value into text first, so the node parser runs as well as the reader. Read is given
// only the node; its findings reach parsed.problems because the node was parsed with that report.
// If no root comes out, events stays empty.
Parsed Parse(const json &data)
{
	Parsed parsed;
	if(auto root = platform::DesignNode::Parse(data.dump(), "events/events.json", parsed.problems))
		parsed.events = EventCatalogue::Read(*root);
	return parsed;
}

TEST(ShippedEventCatalogue, IsSoundAndVaried)
{
	Parsed catalogue;
	catalogue.events = EventCatalogue::Load(FB_CONTENT_DIR, catalogue.problems);
	EXPECT_TRUE(catalogue.problems.Empty()) << Problems(catalogue.problems);
	EXPECT_GE(catalogue.events.size(), 12u);
	std::set<Mode> modes;
	int forbidBattles = 0;
	for(const auto &kevt : catalogue.events) {
		modes.insert(kevt->mode);
		forbidBattles += kevt->battle == Battle::NotAllowed;
	}
	EXPECT_EQ(modes.size(), 2u);
	EXPECT_GE(forbidBattles, 2);
}

// A sound entry, to which each case adds its one fault.
json Entry()
{
	return json::parse(R"({"name": "Fair", "title": {"pt": "Feira", "en": "Fair"},
		"description": {"pt": "Uma feira.", "en": "A fair."}, "duration": 2, "mode": "UseAbsolute",
		"battle": "Allowed", "chance": "Comum", "light": {"gold": 10}, "medium": {"gold": 20},
		"heavy": {"gold": 30}})");
}

TEST(EventCatalogue, ReadsEveryFieldByMode)
{
	auto percent = Entry();
	percent["name"] = "Plague", percent["mode"] = "UsePercentage", percent["battle"] = "NotAllowed";
	percent["internalName"] = "Plague in the lower town";
	// Replaces the whole object, so heavy gold goes from 30 to 5 while light and medium keep 10
	// and 20. A happiness figure is accepted here because of the percentage mode; with absolute
	// amounts it is reported.
	percent["heavy"] = {{"people", -10}, {"happiness", -8}, {"food", 3}, {"building", 4}, {"gold", 5}};
	auto result = Parse(json{{"events", {Entry(), percent}}});
	ASSERT_TRUE(result.problems.Empty()) << Problems(result.problems);
	ASSERT_EQ(result.events.size(), 2u);
	const auto &fair = *result.events[0];
	EXPECT_EQ(fair.assetName, "Fair");
	EXPECT_EQ(fair.InternalName, "Fair");
	EXPECT_EQ(fair.EnglishDescription, "A fair.");
	EXPECT_EQ(fair.Duration, 2);
	EXPECT_EQ(fair.chance, Chance::Comum);
	EXPECT_EQ(fair.AbsoluteGoldMedium, 20);
	EXPECT_EQ(fair.PercentGoldMedium, 0);
	const auto &plague = *result.events[1];
	EXPECT_EQ(plague.InternalName, "Plague in the lower town");
	EXPECT_EQ(plague.battle, Battle::NotAllowed);
	EXPECT_EQ(plague.PercentPeopleHeavy, -10);
	EXPECT_EQ(plague.PercentHappinessHeavy, -8);
	EXPECT_EQ(plague.PercentFoodHeavy, 3);
	EXPECT_EQ(plague.PercentBuildingHeavy, 4);
	EXPECT_EQ(plague.PercentGoldHeavy, 5);
	// The entry does give light a gold of 10, so a zero here shows that percentage figures stay
	// out of the absolute fields.
	EXPECT_EQ(plague.AbsoluteGoldLight, 0);
}

struct BadCase {
	const char *rule;
	std::function<void(json &entry)> fault;
	const char *reason; // part of the problem reported
	std::size_t kept;   // entries left in the catalogue, of the faulty one and a sound one
};

// GoogleTest finds this by argument-dependent lookup and prints the rule's name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const BadCase &c, std::ostream *out) { *out << c.rule; }

class BadEventEntry : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadEventEntry, IsReported)
{
	auto entry = Entry();
	GetParam().fault(entry);
	auto sound = Entry();
	sound["name"] = "Sound";
	auto result = Parse(json{{"events", {entry, sound}}});
	ASSERT_FALSE(result.problems.Empty());
	EXPECT_NE(Problems(result.problems).find(GetParam().reason), std::string::npos) << Problems(result.problems);
	EXPECT_EQ(result.events.size(), GetParam().kept);
}

// Only the two name faults cost an entry, so they keep 1 of 2; the rest are reported and the entry
// stays. PercentOutOfRange must switch the mode as well, since 150 lies within the -10000 to 10000
// allowed for absolute amounts and breaks only the -100 to 100 limit.
INSTANTIATE_TEST_SUITE_P(Faults, BadEventEntry, ::testing::Values(
	BadCase{"NameTaken", [](json &e) { e["name"] = "Sound"; }, "already taken", 1},
	BadCase{"NoName", [](json &e) { e.erase("name"); }, "no asset name", 1},
	BadCase{"NoEnglishTitle", [](json &e) { e["title"].erase("en"); }, "title.en: is missing", 2},
	BadCase{"EmptyPortugueseDescription", [](json &e) { e["description"]["pt"] = ""; }, "description.pt: must not be empty", 2},
	BadCase{"PercentOutOfRange", [](json &e) { e["mode"] = "UsePercentage"; e["heavy"]["gold"] = 150; },
		"heavy.gold: 150 is outside -100 to 100", 2},
	BadCase{"AbsoluteOutOfRange", [](json &e) { e["light"]["food"] = -20000; }, "light.food: -20000 is outside -10000 to 10000", 2},
	BadCase{"DurationZero", [](json &e) { e["duration"] = 0; }, "duration: 0 is outside 1 to 60", 2},
	BadCase{"UnknownMode", [](json &e) { e["mode"] = "Percent"; }, "mode: must be one of", 2},
	BadCase{"UnknownChance", [](json &e) { e["chance"] = "Rare"; }, "chance: must be one of", 2},
	BadCase{"SameIntensities", [](json &e) { e["heavy"] = e["light"]; }, "same figures", 2},
	BadCase{"HappinessWithoutPercentages", [](json &e) { e["heavy"]["happiness"] = 5; }, "heavy.happiness: has no fixed amount", 2},
	BadCase{"UnknownKey", [](json &e) { e["colour"] = "red"; }, "colour: unknown key", 2},
	BadCase{"MissingIntensity", [](json &e) { e.erase("medium"); }, "medium: is missing", 2}),
	[](const auto &info) { return std::string(info.param.rule); });

TEST(FiredEvent, ReadsNameAndIntensityAndRefusesWhatTheCatalogueLacks)
{
	auto result = Parse(json{{"events", {Entry()}}});
	std::string problem;
	auto fired = FiredEvent::Parse("Fair:heavy", result.events, problem);
	ASSERT_TRUE(fired) << problem;
	EXPECT_EQ(fired->name, "Fair");
	EXPECT_EQ(fired->intensity, Intensity::heavy);
	for(const char *bad : {"Fair", ":light", "Fair:extreme", "Fair:", "Feira:light"}) {
		// Without this a stale message could satisfy the search below: "Fair:" is contained in a
		// message left over from "Fair:extreme".
		problem.clear();
		EXPECT_FALSE(FiredEvent::Parse(bad, result.events, problem)) << bad;
		EXPECT_NE(problem.find(bad), std::string::npos) << problem;
	}
}

} // namespace
