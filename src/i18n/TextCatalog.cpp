#include "i18n/TextCatalog.h"

#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

TextCatalog TextCatalog::Load(const std::filesystem::path &folder)
{
	TextCatalog catalog;
	std::error_code error;
	std::vector<std::filesystem::path> files;
	for(const auto &item : std::filesystem::directory_iterator(folder, error))
		if(item.path().extension() == ".json")
			files.push_back(item.path());
	if(error)
		platform::Log::Error("The texts folder " + folder.string() + " could not be read: " + error.message() + ".");
	std::sort(files.begin(), files.end());
	for(const auto &file : files)
		catalog.Read(file);
	return catalog;
}

void TextCatalog::Read(const std::filesystem::path &file)
{
	std::string problem;
	auto parsed = platform::ReadJsonFile(file, problem);
	if(!parsed) {
		platform::Log::Error("The texts file " + file.string() + " could not be read (" + problem + ").");
		return;
	}
	const auto &data = *parsed;
	if(!data.is_object()) {
		platform::Log::Error("The texts file " + file.string() + " must hold one object of texts.");
		return;
	}
	std::string where = file.filename().string();
	for(const auto &[key, value] : data.items()) {
		if(key == "description")
			continue;
		if(!value.is_object()) {
			platform::Log::Error(where + ": the text '" + key + "' must be {\"pt\": ..., \"en\": ...}.");
			continue;
		}
		for(const auto &[language, unused] : value.items())
			if(language != "pt" && language != "en")
				platform::Log::Warning(where + ": the text '" + key + "' has an unknown language '" + language + "'.");
		auto read = [&](const char *language) {
			auto found = value.find(language);
			return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
		};
		Entry entry{read("pt"), read("en")};
		if(entry.portuguese.empty() && entry.english.empty()) {
			platform::Log::Error(where + ": the text '" + key + "' has neither language.");
			continue;
		}
		if(entry.portuguese.empty() || entry.english.empty()) {
			platform::Log::Error(where + ": the text '" + key + "' lacks its "
				+ (entry.portuguese.empty() ? "Portuguese" : "English") + " version; the other is shown.");
			(entry.portuguese.empty() ? entry.portuguese : entry.english) = entry.portuguese.empty() ? entry.english : entry.portuguese;
		}
		if(entries.contains(key))
			platform::Log::Error(where + ": the text '" + key + "' is defined twice; the later one is kept.");
		entries[key] = std::move(entry);
	}
}

const TextCatalog::Entry *TextCatalog::Find(const std::string &key) const
{
	auto found = entries.find(key);
	if(found == entries.end()) {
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
