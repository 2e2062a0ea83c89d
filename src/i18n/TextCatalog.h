#pragma once

#include "i18n/Language.h"

#include "platform/design/DesignNode.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

// The game's fixed texts in both languages, read from content/texts/ (one
// JSON object per file: key -> {"pt": ..., "en": ...}). A text missing one
// language is reported and shows the other, so no label is ever empty.
class TextCatalog {
public:
	struct Entry {
		std::string portuguese;
		std::string english;
	};

	// Reads every .json file of the folder, named in reports as
	// `folderName/file`; problems go to `report`.
	static TextCatalog Load(const std::filesystem::path &folder, const std::string &folderName,
		platform::DesignReport &report);
	// Reads one file's texts; a key already known is reported and replaced.
	void Read(const platform::DesignNode &root);
	// As above for one file, logging its problems.
	void Read(const std::filesystem::path &file);
	void Add(const std::string &key, Entry entry) { entries[key] = std::move(entry); }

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
