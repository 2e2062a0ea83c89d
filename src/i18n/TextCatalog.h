#pragma once

#include "i18n/Language.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

// The game's fixed texts in both languages, read from content/texts/ (one
// JSON object per file: key -> {"pt": ..., "en": ...}). A text missing one
// language is logged and shows the other, so no label is ever empty.
class TextCatalog {
public:
	struct Entry {
		std::string portuguese;
		std::string english;
	};

	// Reads every .json file of the folder; problems are logged and skipped.
	static TextCatalog Load(const std::filesystem::path &folder);
	void Read(const std::filesystem::path &file);

	// None for a key that no file defines, said in the log the first time:
	// a label asks for each language and the current one.
	const Entry *Find(const std::string &key) const;
	// The text of the key in that language, or the key itself when missing.
	std::string Get(const std::string &key, Language language) const;
	const std::map<std::string, Entry> &Entries() const { return entries; }

private:
	std::map<std::string, Entry> entries;
	mutable std::set<std::string> reportedMissing;
};
