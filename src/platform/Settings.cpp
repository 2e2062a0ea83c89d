#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {

Settings::Settings(std::filesystem::path settingsFile)
	: file(std::move(settingsFile))
{
	Load();
}

float Settings::GetFloat(const std::string &key, float defaultValue) const
{
	auto found = values.find(key);
	return found == values.end() ? defaultValue : found->second;
}

void Settings::SetFloat(const std::string &key, float value)
{
	values[key] = value;
	Save();
}

void Settings::Load()
{
	std::error_code error;
	if(!std::filesystem::exists(file, error))
		return;

	std::ifstream in(file, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	try {
		auto parsed = nlohmann::json::parse(text.str());
		if(!parsed.is_object())
			throw std::runtime_error("the top level is not an object");
		for(const auto &[key, value] : parsed.items()) {
			if(value.is_number())
				values[key] = value.get<float>();
			else
				Log::Warning("Setting '" + key + "' in " + file.string() + " is not a number; using its default.");
		}
	}
	catch(const std::exception &problem) {
		values.clear();
		auto keptAside = file;
		keptAside += ".corrupt";
		std::filesystem::rename(file, keptAside, error);
		Log::Error("The settings file " + file.string() + " could not be read (" + problem.what()
			+ "); using defaults. The old file was kept as " + keptAside.string() + ".");
	}
}

void Settings::Save() const
{
	nlohmann::json out = nlohmann::json::object();
	for(const auto &[key, value] : values)
		out[key] = value;
	Files::WriteAtomically(file, out.dump(2) + "\n");
}

} // namespace platform
