/*
 * Builds the map from keys to texts out of JSON files and answers lookups in it. Load gathers a
 * folder's files and passes each parsed root to Read, which checks the texts and fills in a
 * missing language; Find and Get then serve them by key. A faulty text is reported and reading
 * goes on with the next.
 */
#include "i18n/TextCatalog.h"

#include "platform/Log.h"

#include <algorithm>
#include <vector>

TextCatalog TextCatalog::Load(const std::filesystem::path &folder, const std::string &folderName,
	platform::DesignReport &report)
{
	TextCatalog catalog;
	std::error_code error;
	std::vector<std::filesystem::path> files;
	for(const auto &item : std::filesystem::directory_iterator(folder, error))
		if(item.path().extension() == ".json")
			files.push_back(item.path());
	if(error)
		report.Add({folderName, "", "the folder cannot be read: " + error.message(), true});
	// Directory order is unspecified, so sorting settles which file wins when two define a key: of
	// a.json and b.json, the text in b.json stays.
	std::sort(files.begin(), files.end());
	for(const auto &file : files)
		if(auto root = platform::DesignNode::Load(file, folderName + "/" + file.filename().string(), report))
			catalog.Read(*root);
	return catalog;
}

void TextCatalog::Read(const std::filesystem::path &file)
{
	platform::DesignReport report;
	if(auto root = platform::DesignNode::Load(file, file.filename().string(), report))
		Read(*root);
	report.Log("");
}

void TextCatalog::Read(const platform::DesignNode &root)
{
	for(const platform::DesignNode &text : root) {
		// These keys are reserved at the top level: a text filed under one of them is skipped
		// without a report.
		if(text.Key() == "description" || text.Key() == "comment" || text.Key() == "holds")
			continue;
		if(!text.IsObject()) {
			text.Report("a text must be {\"pt\": ..., \"en\": ...}");
			continue;
		}
		Entry entry;
		for(const platform::DesignNode &language : text)
			if(language.Key() == "pt")
				entry.portuguese = language.Text();
			else if(language.Key() == "en")
				entry.english = language.Text();
			else
				language.Report("unknown language (pt or en)");
		auto blank = [](const std::string &words) { return words.find_first_not_of(' ') == std::string::npos; };
		// Blank means empty or only spaces. Leaving the text out here also keeps an earlier
		// definition of the same key.
		if(blank(entry.portuguese) && blank(entry.english)) {
			text.Report("the text has neither language; left out");
			continue;
		}
		if(blank(entry.portuguese) || blank(entry.english)) {
			// With pt "Sim" and en " ", both languages end up as "Sim".
			bool noPortuguese = blank(entry.portuguese);
			text.Report(std::string("the text lacks its ") + (noPortuguese ? "Portuguese" : "English")
				+ " version; the other is shown");
			(noPortuguese ? entry.portuguese : entry.english) = noPortuguese ? entry.english : entry.portuguese;
		}
		if(entries.contains(text.Key()))
			text.Report("the text is defined twice; this later one is kept");
		entries[text.Key()] = std::move(entry);
	}
}

const TextCatalog::Entry *TextCatalog::Find(const std::string &key) const
{
	auto found = entries.find(key);
	if(found == entries.end()) {
		// The insertion succeeds only for a key not yet in the set, so repeated lookups log once.
		if(reportedMissing.insert(key).second)
			platform::Log::Error("There is no text '" + key + "' in content/texts.");
		return nullptr;
	}
	return &found->second;
}

std::string TextCatalog::Get(const std::string &key, Language language) const
{
	const Entry *entry = Find(key);
	if(!entry)
		return key;
	return language == Language::Portuguese ? entry->portuguese : entry->english;
}
