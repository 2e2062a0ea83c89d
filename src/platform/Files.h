#pragma once

#include <cstddef>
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
	// What reading a whole file gave: its bytes, or why not in words for the log.
	struct Reading {
		enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
		Outcome outcome = Outcome::Missing;
		std::string bytes;
		std::string problem; // "is a FIFO, not a regular file"
	};

	explicit Files(std::filesystem::path folder);

	const std::filesystem::path &Folder() const { return folder; }

	bool Exists(std::string_view name) const;
	// True when the file is gone afterwards (also when it never existed).
	bool Delete(std::string_view name) const;
	// Writes the whole file atomically (see WriteAtomically).
	bool Write(std::string_view name, std::string_view bytes) const;
	// None when the file is missing; also, with a log line, when it is not a
	// regular file, is larger than `maxBytes` or cannot be read.
	std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = 16 << 20) const;

	// Reads a file only when it is a regular file of at most `maxBytes`: a
	// FIFO would block the start for ever, a device may never end, and a
	// huge file would be read for nothing. Nothing is opened that is not a
	// regular file.
	static Reading ReadRegular(const std::filesystem::path &path, std::size_t maxBytes);

	// Replaces the file whole: the bytes go to a temporary file beside it,
	// are flushed to the disk, and the temporary file is renamed over the
	// target, whose folder is then flushed too; a crash at any point leaves
	// the old contents or the new ones, never half a file. A link is written
	// through, in its real target's folder, so the link stays. A target that
	// exists and is not a regular file (a folder, a device, a FIFO) is
	// refused: renaming over it would replace what the user keeps there.
	// False, with a log line, when nothing was written.
	static bool WriteAtomically(const std::filesystem::path &path, std::string_view bytes);

	// Where a write to `path` really goes: the file at the end of its links,
	// which may not exist yet (a link to a file still to be made). None when
	// the links loop.
	static std::optional<std::filesystem::path> EndOfLinks(std::filesystem::path path);

private:
	std::optional<std::filesystem::path> PathOf(std::string_view name) const;

	std::filesystem::path folder;
};

} // namespace platform
