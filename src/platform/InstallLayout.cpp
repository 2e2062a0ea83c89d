/*
 * Builds a list of possible data folders from the stored paths alone, then asks the disk which one
 * holds the marker, afresh on each search.
 */
#include "platform/InstallLayout.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

InstallLayout::InstallLayout(fs::path executableFolder, fs::path installedData, fs::path sourceTree)
	: executableFolder(std::move(executableFolder)), installedData(std::move(installedData)),
	sourceTree(std::move(sourceTree))
{
}

std::vector<fs::path> InstallLayout::Candidates() const
{
	std::vector<fs::path> candidates;
	// An empty folder would leave paths relative to the working directory.
	if(!executableFolder.empty()) {
		// Resolved as text: /opt/bin with ../share/fivebanners gives /opt/share/fivebanners.
		candidates.push_back((executableFolder / installedData).lexically_normal());
		candidates.push_back(executableFolder.lexically_normal());
	}
	if(!sourceTree.empty())
		candidates.push_back(sourceTree.lexically_normal());
	return candidates;
}

std::optional<fs::path> InstallLayout::Find(const fs::path &marker) const
{
	for(const auto &candidate : Candidates()) {
		// With an error code, an unreadable candidate is passed over instead of throwing.
		std::error_code error;
		if(fs::is_directory(candidate / marker, error))
			return candidate;
	}
	return std::nullopt;
}

} // namespace platform
