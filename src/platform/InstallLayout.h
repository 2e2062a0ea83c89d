#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where a program finds its read-only data (design files, pictures) without
// a path fixed at build time, so that an installed copy runs from any
// folder: first the install's data folder reached from the executable
// (bin/../share/<name>), then the executable's own folder (a build tree, or
// an unpacked archive), then the source tree the program was built from,
// for developers.
class InstallLayout {
public:
	// `installedData`: the data folder relative to the executable's folder
	// ("../share/fivebanners"); `sourceTree`: the source folder, or empty.
	// The executable's folder is the desktop's to say (sdl/DesktopFolders).
	InstallLayout(std::filesystem::path executableFolder, std::filesystem::path installedData,
		std::filesystem::path sourceTree);

	// The folders tried, in order.
	std::vector<std::filesystem::path> Candidates() const;
	// The first candidate holding the folder `marker` ("content"); none when
	// no candidate has it.
	std::optional<std::filesystem::path> Find(const std::filesystem::path &marker) const;

private:
	std::filesystem::path executableFolder;
	std::filesystem::path installedData;
	std::filesystem::path sourceTree;
};

} // namespace platform
