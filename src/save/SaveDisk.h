#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file operations a save is made of, one call per step, so that tests
// can make any step fail (a full disk, a refused rename, a cut file) and see
// that no save is lost. Each step returns an empty text when it worked and
// the reason otherwise.
class SaveDisk {
public:
	enum class Kind { Missing, File, Other };

	// No save comes near this; a larger file is refused unread.
	static constexpr std::size_t MaxFileSize = std::size_t(256) << 20;

	virtual ~SaveDisk() = default;

	// Creates `path` (cutting an existing file to nothing) and opens it for writing.
	virtual std::string Create(const std::filesystem::path &path, int &handle) = 0;
	virtual std::string Write(int handle, std::string_view bytes) = 0;
	// Flushes the file's contents to the device.
	virtual std::string Sync(int handle) = 0;
	virtual std::string Close(int handle) = 0;
	// Replaces `to` with `from` in one step.
	virtual std::string Rename(const std::filesystem::path &from, const std::filesystem::path &to) = 0;
	// Makes the folder's entries (a rename) last through a power cut.
	virtual std::string SyncFolder(const std::filesystem::path &folder) = 0;
	virtual std::string Remove(const std::filesystem::path &path) = 0;
	virtual std::optional<std::string> Read(const std::filesystem::path &path, std::string &reason) = 0;
	// What stands at `path`, links followed.
	virtual Kind KindOf(const std::filesystem::path &path) = 0;
	// The file a write to `path` really reaches, at the end of its links (it
	// may not exist yet); none when the links loop.
	virtual std::optional<std::filesystem::path> EndOfLinks(const std::filesystem::path &path) = 0;
};
