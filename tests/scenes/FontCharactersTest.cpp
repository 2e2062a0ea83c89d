#include "scenes/FontCharacters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Problems(const platform::DesignReport &report)
{
	std::string all;
	for(const auto &problem : report.Problems())
		all += problem.Describe() + "\n";
	return all;
}

// A content folder of two files and a list of the fonts' characters.
class FontCharactersTest : public ::testing::Test {
protected:
	fs::path folder = fs::temp_directory_path() / ("fivebanners-characters-" + std::to_string(::getpid()));

	FontCharactersTest() { fs::create_directories(folder / "texts"); }
	~FontCharactersTest() override { fs::remove_all(folder); }

	void Write(const std::string &name, const std::string &text) { std::ofstream(folder / name) << text; }
};

// A text, however deep in its file, with a character the list leaves out is
// a problem naming the file, the field and the character, once; comments and
// line breaks are not drawn and are never one.
TEST_F(FontCharactersTest, ATextWithACharacterOutsideTheListIsAProblem)
{
	Write("characters.json", R"({"characters": "abcfé "})");
	Write("texts/menu.json", R"({"comment": "Ω is not drawn", "menu": {"title": {"pt": "café\nabc", "en": ["ab", "a—b—c"]}}})");
	Write("game.json", R"({"name": "cab"})");
	platform::DesignReport report;
	FontCharacters::Check(folder, report);
	ASSERT_EQ(report.Problems().size(), 1u) << Problems(report);
	EXPECT_THAT(Problems(report), testing::HasSubstr(
		"texts/menu.json: menu.title.en[1]: the text has '—' (U+2014), which the web page's fonts leave out"));
}

TEST_F(FontCharactersTest, AMissingListIsAProblem)
{
	Write("game.json", R"({"name": "cab"})");
	platform::DesignReport report;
	FontCharacters::Check(folder, report);
	EXPECT_THAT(Problems(report), testing::HasSubstr("characters.json: characters: the list of the fonts' characters "
		"cannot be read"));
}

TEST(FontCharacters, ReadsUtf8AndABrokenSequenceAsTheReplacementCharacter)
{
	EXPECT_EQ(FontCharacters::CodePoints("aé…\xF0\x9F\x8F\xB0"), U"aé…\U0001F3F0");
	EXPECT_EQ(FontCharacters::CodePoints("a\xC3"), U"a\uFFFD");
	EXPECT_EQ(FontCharacters::CodePoints("\xE2\x80z"), U"\uFFFD\uFFFDz");
}

} // namespace
