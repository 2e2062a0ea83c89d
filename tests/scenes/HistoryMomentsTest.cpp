/*
 * Checks history moments from two sides: the shipped content has to load with nothing in its
 * report, and small files written in the test show which faults drop a moment and which are only
 * reported.
 */
#include "scenes/HistoryMoments.h"

#include "platform/design/DesignReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HistoryMoments, TheShippedHistoryReadsWithoutAProblem)
{
	platform::DesignReport report;
	auto moments = HistoryMoments::Load(FB_CONTENT_DIR, report);
	for(const auto &problem : report.Problems())
		ADD_FAILURE() << problem.file << " " << problem.path << ": " << problem.reason;
	EXPECT_GE(moments.size(), 12u);
	// The chronicle tells of the days before this game: it names none of
	// the game's kingdoms, which would read as this game's deeds.
	const char *kingdoms[] = {"Azul", "Vermelh", "Roxo", "Verde", "Laranja", "Blue", "Red ", "Purple", "Green",
		"Orange"};
	for(const auto &moment : moments) {
		EXPECT_FALSE(moment.portugueseText.empty() || moment.englishText.empty()) << "day " << moment.day;
		// The search is for plain substrings and minds case: "Vermelh" catches both Vermelho and
		// Vermelha, while the blank in "Red " lets a word such as "Redeemed" pass.
		for(const char *kingdom : kingdoms)
			EXPECT_EQ((moment.portugueseText + " " + moment.englishText).find(kingdom), std::string::npos)
				<< "day " << moment.day << " names " << kingdom;
	}
}

TEST(HistoryMoments, ABadMomentIsReportedAndLeftOut)
{
	struct Case {
		const char *moment;
		std::size_t kept;
	};
	for(const Case &c : {
			Case{R"({"day": 3, "type": "BATTLE", "pt": "Cerco", "en": "Siege"})", 1},
			Case{R"({"day": 3, "type": "WAR", "pt": "Cerco", "en": "Siege"})", 0},
			Case{R"({"type": "EVENT", "pt": "Cerco", "en": "Siege"})", 0},
			Case{R"({"day": 3, "type": "EVENT", "pt": "Cerco", "en": "Siege", "when": 1})", 1},
		}) {
		platform::DesignReport report;
		auto file = platform::DesignNode::Parse(std::string(R"({"moments": [)") + c.moment + "]}", "moments.json", report);
		// Read takes the parsed node by reference, so a file that did not parse has to end the
		// test here.
		ASSERT_TRUE(file);
		auto moments = HistoryMoments::Read(*file);
		EXPECT_EQ(moments.size(), c.kept) << c.moment;
		// Only the first case may leave the report empty. The last one also keeps its moment, but
		// its extra "when" key must still be reported.
		EXPECT_EQ(report.Empty(), c.kept == 1 && std::string(c.moment).find("when") == std::string::npos) << c.moment;
	}
}

} // namespace
