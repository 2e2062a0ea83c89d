#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// File access inside the per-application data folder. Names are plain file
// names: anything that would leave the folder (a separator, "..") is refused,
// so a name read from data can never reach another file.
class Files {
public:
	explicit Files(std::filesystem::path folder);

	const std::filesystem::path &Folder() const { return folder; }

	bool Exists(std::string_view name) const;
	// True when the file is gone afterwards (also when it never existed).
	bool Delete(std::string_view name) const;
	// Writes the whole file through a temporary file and a rename, so a crash
	// mid-write leaves the old contents, never half a file.
	bool Write(std::string_view name, std::string_view bytes) const;
	std::optional<std::string> Read(std::string_view name) const;

	// The data folder: the override when one is given, otherwise the
	// FIVEBANNERS_DATA_DIR environment variable, otherwise the desktop's
	// preference folder for the game. Created when missing.
	static std::filesystem::path ResolveDataFolder(const std::string &overrideFolder);

	static bool WriteAtomically(const std::filesystem::path &path, std::string_view bytes);

private:
	std::optional<std::filesystem::path> PathOf(std::string_view name) const;

	std::filesystem::path folder;
};

} // namespace platform
