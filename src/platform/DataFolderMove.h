#pragma once

#include <filesystem>

namespace platform {

// Moves what an older version kept in another data folder into the current
// one, once: each regular file is copied, the copy read back and compared,
// and only then the old file removed, so a move cut short or gone wrong
// leaves the player's files where they were. A file the new folder already
// holds is left in the old folder, with a log line, rather than replaced.
// The old folder, and its parent when that is the old version's own, go
// once empty, so later starts find nothing to move.
class DataFolderMove {
public:
	// The number of files moved.
	static int FromOldFolder(const std::filesystem::path &oldFolder, const std::filesystem::path &newFolder);
};

} // namespace platform
