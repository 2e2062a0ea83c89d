#pragma once

#include "save/SaveData.h"
#include "save/SaveDisk.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one save slot on disk: the save file and, beside it, the previous good
// save as its backup. When the save is a link, the slot is the link's real
// target: the temporary file, the backup and the renames are made in its
// folder, so the link stays and its target gets the new save. Writing never
// puts the old save at risk, and a save stands in its place at every moment:
//  1. the new bytes go to a temporary file beside the save, are flushed to
//     the device and read back to prove they are whole;
//  2. the old save, if it reads as a save, is copied to the backup (written
//     and renamed into place as the save is), staying where it is;
//  3. the temporary file is renamed over the save, which replaces it in one
//     step, and the folder is flushed.
// A failure at any step leaves the old save where it was and says why. A
// crash at any point leaves the old save whole, or the new one, or a whole
// temporary file beside the old save; loading takes a temporary file that
// reads whole as the newest save (only a write leaves one, and a later
// write starts it again), then the save, then the backup.
//
// A file that cannot be read as a save is never deleted: it is renamed aside
// (SaveData.orv.unreadable, -2, -3...) so that it can be looked at later.
class SaveStore {
public:
	SaveStore(SaveDisk &disk, std::filesystem::path file);

	const std::filesystem::path &File() const { return file; }
	std::filesystem::path Backup();
	std::filesystem::path Temporary();

	// Empty when the bytes are safely the new save, else the reason.
	std::string Write(std::string_view bytes);

	struct Loaded {
		std::optional<SaveData> data;
		bool fromBackup = false;
		bool fromTemporary = false; // a write was cut short after its new save was whole
		bool nothingSaved = false;  // neither file exists
		std::string reason;         // why the save (and the backup) did not load
	};
	// Reads the save, else the backup. `check` may refuse a well-formed save
	// that does not fit the game (the map it was written on); its text is the
	// reason. A file that does not load is set aside.
	Loaded Load(const std::function<std::string(const SaveData &)> &check);

	// The end screen's figures beside the save (SaveStats): written after a
	// save as the save is (a temporary file flushed, read back and renamed
	// into place), without a backup; deleted with the save.
	std::filesystem::path Stats();
	std::string WriteStats(std::string_view bytes);
	// The figures' bytes; none with an empty reason when there are none.
	std::optional<std::string> ReadStats(std::string &reason);
	// The save, else the backup, as Load would read it but moving nothing
	// aside: a look at what is saved (the menu names its day). None when
	// neither reads.
	std::optional<SaveData> Peek();

	bool Exists();
	// Deletes the save, its backup and its figures; empty, or why one could not go.
	std::string Reset();

private:
	// The save as read from `path`, or why not; its bytes into `bytes` when given.
	std::optional<SaveData> ReadSave(const std::filesystem::path &path, std::string &reason,
		const std::function<std::string(const SaveData &)> &check, std::string *bytes = nullptr);
	// Writes `bytes` as the file `path` in one step: a temporary file beside
	// it, flushed and read back, renamed over it.
	std::string WriteReplacing(const std::filesystem::path &path, std::string_view bytes);
	// A temporary file that reads whole puts itself in the save's place.
	bool TakeTemporary(const std::function<std::string(const SaveData &)> &check);
	void SetAside(const std::filesystem::path &path);
	// The backups a load may fall back on: beside the save's real file, and
	// beside the save in the data folder when that is another place.
	std::vector<std::filesystem::path> Backups();
	// Why nothing can be kept in the data folder (it is a file); empty when it can.
	std::string FolderProblem();
	std::string WriteTemporary(const std::filesystem::path &temporary, std::string_view bytes);
	// Where the save really is: the end of the links at `file` (the file
	// itself when the links loop; writing refuses that case).
	std::filesystem::path Target();

	SaveDisk &disk;
	std::filesystem::path file;
};
