#include "platform/DataFolderMove.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Removes the folder only when nothing is left in it.
void RemoveIfEmpty(const fs::path &folder)
{
	std::error_code error;
	if(fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error)
		fs::remove(folder, error);
}

// Copies one file through a checked copy; true when the old one is gone.
bool MoveChecked(const fs::path &from, const fs::path &to)
{
	// Settings and saves are small; anything larger is not the game's.
	constexpr std::size_t maxBytes = 64 << 20;
	auto original = Files::ReadRegular(from, maxBytes);
	if(original.outcome != Files::Reading::Outcome::Read) {
		Log::Warning("Left " + from.string() + " in the old data folder: it " + original.problem + ".");
		return false;
	}
	if(!Files::WriteAtomically(to, original.bytes)) {
		Log::Warning("Left " + from.string() + " in the old data folder: it could not be copied to " + to.string()
			+ ".");
		return false;
	}
	auto copy = Files::ReadRegular(to, maxBytes);
	std::error_code error;
	if(copy.outcome != Files::Reading::Outcome::Read || copy.bytes != original.bytes) {
		fs::remove(to, error);
		Log::Error("The copy of " + from.string() + " at " + to.string() + " reads back wrong; the file stays in "
			"the old data folder.");
		return false;
	}
	fs::remove(from, error);
	if(error) {
		Log::Warning("Copied " + from.string() + " to " + to.string() + " but could not remove it: "
			+ error.message() + ".");
		return false;
	}
	return true;
}

} // namespace

int DataFolderMove::FromOldFolder(const fs::path &oldFolder, const fs::path &newFolder)
{
	std::error_code error;
	if(oldFolder.empty() || !fs::is_directory(oldFolder, error) || fs::equivalent(oldFolder, newFolder, error))
		return 0;
	std::vector<fs::path> files;
	for(const auto &entry : fs::directory_iterator(oldFolder, error))
		files.push_back(entry.path());
	int moved = 0;
	for(const auto &from : files) {
		fs::path to = newFolder / from.filename();
		if(!fs::is_regular_file(fs::symlink_status(from, error))) {
			Log::Warning("Left " + from.string() + " in the old data folder: it is not a plain file.");
			continue;
		}
		if(fs::exists(fs::symlink_status(to, error))) {
			Log::Warning("Left " + from.string() + " in the old data folder: " + to.string() + " is there already.");
			continue;
		}
		if(MoveChecked(from, to)) {
			Log::Plain("Moved " + from.filename().string() + " from the old data folder " + oldFolder.string()
				+ " to " + newFolder.string() + ".");
			++moved;
		}
	}
	RemoveIfEmpty(oldFolder);
	// On a file system that ignores case the parent may be the new folder itself.
	fs::path parent = oldFolder.parent_path();
	if(!fs::equivalent(parent, newFolder, error))
		RemoveIfEmpty(parent);
	return moved;
}

} // namespace platform
