/*
 * Compares every string in the design files with the list of characters kept in the web fonts.
 * Check loads the list into a set, then walks each JSON file recursively, carrying the key path so
 * that a problem can point at its text. Strings are split into code points by CodePoints, and an
 * unlisted one is encoded back by Utf8 for the message.
 */
#include "scenes/FontCharacters.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// U+00E9 reads as 'é' (U+00E9). Control characters are given by code alone, since printing them
// would upset the log line.
std::string Describe(char32_t point, const std::string &text)
{
	char code[16];
	std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
	std::string shown = point >= 0x20 && point != 0x7f ? "'" + std::string(text) + "' (" + code + ")" : code;
	return shown;
}

std::string Utf8(char32_t point)
{
	std::string out;
	if(point < 0x80)
		out += static_cast<char>(point);
	else if(point < 0x800) {
		out += static_cast<char>(0xC0 | (point >> 6));
		out += static_cast<char>(0x80 | (point & 0x3F));
	}
	else if(point < 0x10000) {
		out += static_cast<char>(0xE0 | (point >> 12));
		out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (point & 0x3F));
	}
	else {
		out += static_cast<char>(0xF0 | (point >> 18));
		out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (point & 0x3F));
	}
	return out;
}

// Parses without exceptions: a file that cannot be opened and one that is not valid JSON both give
// none.
std::optional<nlohmann::json> Read(const fs::path &file)
{
	std::ifstream in(file, std::ios::binary);
	if(!in)
		return std::nullopt;
	auto parsed = nlohmann::json::parse(in, nullptr, false);
	if(parsed.is_discarded())
		return std::nullopt;
	return parsed;
}

} // namespace

// The lead byte gives the length and the first bits, and each following byte adds six more. For
// "é", the bytes C3 A9, the length is 2 and the point starts as 3, then becomes (3 << 6) | 0x29 =
// 0xE9.
std::u32string FontCharacters::CodePoints(const std::string &text)
{
	std::u32string points;
	for(std::size_t at = 0; at < text.size();) {
		auto lead = static_cast<unsigned char>(text[at]);
		int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
		char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
		bool whole = length > 0 && at + length <= text.size();
		for(int next = 1; whole && next < length; ++next) {
			auto byte = static_cast<unsigned char>(text[at + next]);
			whole = (byte & 0xC0) == 0x80;
			point = (point << 6) | (byte & 0x3F);
		}
		points += whole ? point : U'\uFFFD';
		// After a broken sequence only one byte is skipped, so a sound character behind it is
		// still read: C3 followed by "a" gives U+FFFD, then "a".
		at += whole ? length : 1;
	}
	return points;
}

void FontCharacters::Check(const fs::path &contentFolder, platform::DesignReport &report)
{
	auto list = Read(contentFolder / File);
	// Without the list every character would look unknown, so this one problem stands for them
	// all.
	if(!list || !list->contains("characters") || !(*list)["characters"].is_string()) {
		report.Add(File, "characters", "the list of the fonts' characters cannot be read (scripts/font-characters writes it)");
		return;
	}
	auto listed = CodePoints((*list)["characters"].get<std::string>());
	std::set<char32_t> known(listed.begin(), listed.end());
	// A line break is laid out, never drawn.
	known.insert(U'\n');

	std::error_code error;
	std::vector<fs::path> files;
	for(const auto &item : fs::recursive_directory_iterator(contentFolder, error))
		if(item.path().extension() == ".json" && item.path().filename() != File)
			files.push_back(item.path());
	// The directory walk has no fixed order; sorting keeps the report the same from run to run.
	std::sort(files.begin(), files.end());
	for(const auto &file : files) {
		auto root = Read(file);
		if(!root)
			continue; // the file's own reader says why
		auto name = fs::relative(file, contentFolder).generic_string();
		// Builds paths such as "events[0].title". The function refers to itself by reference,
		// which is why it is a named std::function.
		std::function<void(const nlohmann::json &, const std::string &)> walk = [&](const nlohmann::json &node,
			const std::string &path) {
			if(node.is_object()) {
				for(const auto &[key, value] : node.items())
					if(key != "comment")
						walk(value, path.empty() ? key : path + "." + key);
			}
			else if(node.is_array()) {
				for(std::size_t at = 0; at < node.size(); ++at)
					walk(node[at], path + "[" + std::to_string(at) + "]");
			}
			else if(node.is_string()) {
				// One set per string: a character repeated within a text is reported once, but
				// again for the next text.
				std::set<char32_t> told;
				for(char32_t point : CodePoints(node.get<std::string>()))
					if(!known.contains(point) && told.insert(point).second)
						report.Add(name, path, "the text has " + Describe(point, Utf8(point))
							+ ", which the web page's fonts leave out: run scripts/font-characters to add it");
			}
		};
		walk(*root, "");
	}
}
