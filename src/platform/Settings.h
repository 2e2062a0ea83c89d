#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Stored settings: floats by key, kept between runs in a JSON file in the data
// folder. Every write saves the whole file atomically. A file that cannot be
// read as settings counts as empty (every read gives its default), is kept
// aside as "<name>.corrupt" so nothing the player had is lost, and the log says so.
class Settings {
public:
	explicit Settings(std::filesystem::path file);

	float GetFloat(const std::string &key, float defaultValue) const;
	void SetFloat(const std::string &key, float value);

	const std::filesystem::path &File() const { return file; }

private:
	void Load();
	void Save() const;

	std::filesystem::path file;
	std::map<std::string, float> values;
};

} // namespace platform
