/*
 * Checks the reading of happenings, whose answers each name an event and an intensity. The events
 * therefore come first: the shipped test loads them from disk, the other makes a single event
 * called "Fair". Catalogue builds a document of five sound happenings, one for each tier it lists,
 * plus one supplied by the test, and the reader's result is judged by its messages and by how many
 * happenings it keeps.
 */
#include "scenes/EventCatalogue.h"
#include "scenes/HappeningCatalogue.h"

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

TEST(ShippedHappenings, AreSoundAndEachAnswerLeadsSomewhereElse)
{
	platform::DesignReport report;
	auto events = EventCatalogue::Load(FB_CONTENT_DIR, report);
	auto happenings = HappeningCatalogue::Load(FB_CONTENT_DIR, events, report);
	EXPECT_TRUE(report.Empty()) << Problems(report);
	EXPECT_GE(happenings.size(), 15u);
	for(const auto &happening : happenings) {
		EXPECT_GE(happening->Answers.size(), 2u) << happening->assetName;
		EXPECT_LE(happening->Answers.size(), 3u) << happening->assetName;
		std::set<std::pair<const KEvent *, Intensity>> outcomes;
		for(const auto &answer : happening->Answers) {
			EXPECT_NE(answer->answerEvent, nullptr) << happening->assetName;
			// The set merges answers that share both event and intensity, so two alike make it
			// smaller than the list of answers. Events are compared by address, which works only
			// while answers to one event point at the same object.
			outcomes.insert({answer->answerEvent.get(), answer->intensity});
		}
		EXPECT_EQ(outcomes.size(), happening->Answers.size()) << happening->assetName << ": two answers alike";
	}
}

// Every tier but one used, so only the cases' own faults are reported.
json Catalogue(json extra)
{
	json happenings = json::array();
	for(const char *tier : {"MuitoComum", "Comum", "Normal", "Raro", "MuitoRaro"})
		happenings.push_back({{"name", std::string("Sound") + tier}, {"title", {{"pt", "T"}, {"en", "T"}}},
			{"description", {{"pt", "D"}, {"en", "D"}}}, {"chance", tier},
			{"answers", {{{"text", {{"pt", "Sim"}, {"en", "Yes"}}}, {"event", "Fair"}, {"intensity", "light"}}}}});
	// Comes last, at index 5, so when its name is already in use it is this entry that is refused.
	happenings.push_back(extra);
	return {{"happenings", happenings}};
}

TEST(HappeningCatalogue, RefusesWhatCouldNotWork)
{
	auto fair = std::make_shared<KEvent>();
	fair->assetName = "Fair";
	const KEventManager::Catalogue events{fair};
	auto sound = Catalogue(json::object())["happenings"][0];
	struct Case {
		const char *rule;
		std::function<void(json &)> fault;
		const char *reason;
		std::size_t kept;
	};
	// Six happenings go in, so a kept of 5 means that the extra one was left out and 6 that it
	// stayed despite its fault, as with an answer that names an unknown event.
	const std::vector<Case> cases{
		{"NoAnswer", [](json &h) { h["answers"] = json::array(); }, "has no answer", 5},
		{"UnknownEvent", [](json &h) { h["answers"][0]["event"] = "Feira"; }, "'Feira' is not an event", 6},
		{"NameTaken", [](json &h) { h["name"] = "SoundComum"; }, "already taken", 5},
		{"NoEnglishTitle", [](json &h) { h["title"].erase("en"); }, "title.en: is missing", 6},
		{"UnknownIntensity", [](json &h) { h["answers"][0]["intensity"] = "strong"; }, "intensity: must be one of", 6},
		{"UnknownKey", [](json &h) { h["picture"] = "x.svg"; }, "picture: unknown key", 6},
	};
	for(const auto &c : cases) {
		auto entry = sound;
		// The entry is a copy of SoundMuitoComum, so it needs its own name or each case would also
		// report a name already taken. It comes before the fault, which may set the name itself.
		entry["name"] = "Extra";
		c.fault(entry);
		platform::DesignReport report;
		auto root = platform::DesignNode::Parse(Catalogue(entry).dump(), "events/happenings.json", report);
		ASSERT_TRUE(root);
		auto read = HappeningCatalogue::Read(*root, events);
		EXPECT_NE(Problems(report).find(c.reason), std::string::npos) << c.rule << ":\n" << Problems(report);
		EXPECT_EQ(read.size(), c.kept) << c.rule;
	}

	auto unused = Catalogue(sound);
	unused["happenings"].erase(4); // no MuitoRaro left
	// The first erase moved the extra entry from index 5 to 4, and this one removes it, leaving
	// four happenings.
	unused["happenings"].erase(4);
	platform::DesignReport report;
	auto root = platform::DesignNode::Parse(unused.dump(), "events/happenings.json", report);
	HappeningCatalogue::Read(*root, events);
	EXPECT_NE(Problems(report).find("no happening is MuitoRaro"), std::string::npos) << Problems(report);
}

} // namespace
