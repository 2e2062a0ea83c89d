#pragma once

#include "platform/design/DesignReport.h"

#include <filesystem>
#include <set>
#include <string>

// The characters the web page's fonts are cut down to (content/characters.json,
// written by scripts/font-characters from the texts of content/): a text with
// any other character would show a blank there, so each is a problem.
class FontCharacters {
public:
	static constexpr const char *File = "characters.json";

	// Every text of every design file of `contentFolder` (its comments left
	// out) against the list; what is outside it, or a list that cannot be
	// read, goes into `report`.
	static void Check(const std::filesystem::path &contentFolder, platform::DesignReport &report);

	// The code points of UTF-8 `text`; each byte of a broken sequence reads
	// as U+FFFD.
	static std::u32string CodePoints(const std::string &text);
};
