#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Stored settings: floats by key, kept between runs in a JSON file in the data
// folder. Every write saves the whole file atomically. Settings are read only
// from a regular file of at most MaxBytes; anything else counts as empty
// (every read gives its default) and the log says so. A regular file that
// cannot be read as settings is kept aside as "<name>.corrupt" so nothing the
// player had is lost; what cannot be kept aside (something that is not a
// file, or a folder the game cannot write) is left alone, and then settings
// are not saved for the rest of the run, so it is never replaced.
class Settings {
public:
	static constexpr std::size_t MaxBytes = 256 << 10;

	explicit Settings(std::filesystem::path file);

	float GetFloat(const std::string &key, float defaultValue) const;
	void SetFloat(const std::string &key, float value);

	const std::filesystem::path &File() const { return file; }

private:
	void Load();
	void SetAside(const std::string &problem);
	void Save() const;

	std::filesystem::path file;
	std::map<std::string, float> values;
	bool leaveFileAlone = false;
};

} // namespace platform
