#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The folders the desktop names, asked of SDL: where the game keeps its data
// (the save, the settings, the log) or, in a page, its lasting storage;
// where older versions kept it; where the running program is.
class DesktopFolders {
public:
	// The override when one is given, otherwise the FIVEBANNERS_DATA_DIR
	// environment variable, otherwise the desktop's data folder for the game
	// (~/.local/share/fivebanners). Created when missing.
	static std::filesystem::path DataFolder(const std::string &overrideFolder);
	// Where versions before kept the desktop's data folder (the game's name
	// twice: ~/.local/share/FiveBanners/FiveBanners), when `folder` is the
	// desktop's data folder of today; empty for any other folder.
	static std::filesystem::path FormerDataFolder(const std::filesystem::path &folder);
	// The folder of the running program, by the system's own account (the
	// current folder when it cannot tell).
	static std::filesystem::path ProgramFolder();
};

} // namespace platform
