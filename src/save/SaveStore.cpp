#include "save/SaveStore.h"

#include "save/SaveFileReader.h"
#include "save/SaveRanges.h"

#include "platform/Log.h"

#include <algorithm>

SaveStore::SaveStore(SaveDisk &disk, std::filesystem::path file)
	: disk(disk), file(std::move(file))
{
}

std::filesystem::path SaveStore::Target()
{
	return disk.EndOfLinks(file).value_or(file);
}

std::filesystem::path SaveStore::Backup()
{
	return Target() += ".bak";
}

std::filesystem::path SaveStore::Temporary()
{
	return Target() += ".tmp";
}

std::filesystem::path SaveStore::Stats()
{
	auto target = Target();
	return target.parent_path() / (target.stem().string() + ".stats.json");
}

std::string SaveStore::WriteReplacing(const std::filesystem::path &path, std::string_view bytes)
{
	auto temporary = path;
	temporary += ".tmp";
	std::string problem = WriteTemporary(temporary, bytes);
	if(problem.empty())
		problem = disk.Rename(temporary, path);
	if(!problem.empty())
		disk.Remove(temporary);
	return problem;
}

std::string SaveStore::WriteStats(std::string_view bytes)
{
	auto stats = Stats();
	if(std::string problem = WriteReplacing(stats, bytes); !problem.empty())
		return problem;
	return disk.SyncFolder(stats.parent_path());
}

std::optional<std::string> SaveStore::ReadStats(std::string &reason)
{
	auto stats = Stats();
	switch(disk.KindOf(stats)) {
	case SaveDisk::Kind::Missing:
		reason.clear();
		return std::nullopt;
	case SaveDisk::Kind::Other:
		reason = stats.string() + " is not a plain file";
		return std::nullopt;
	case SaveDisk::Kind::File:
		break;
	}
	return disk.Read(stats, reason);
}

std::string SaveStore::WriteTemporary(const std::filesystem::path &temporary, std::string_view bytes)
{
	int handle = -1;
	std::string problem = disk.Create(temporary, handle);
	if(!problem.empty())
		return problem;
	problem = disk.Write(handle, bytes);
	if(problem.empty())
		problem = disk.Sync(handle);
	// The handle is closed whatever happened before, so a failed write does not leak it, and the
	// first problem is the one reported.
	std::string closed = disk.Close(handle);
	if(problem.empty())
		problem = closed;
	if(problem.empty()) {
		// A disk that reports a write it did not make (or cut short) must not
		// get to replace a good save.
		std::string reason;
		auto back = disk.Read(temporary, reason);
		if(!back)
			problem = reason;
		else if(*back != bytes)
			problem = temporary.string() + " reads back " + std::to_string(back->size()) + " bytes of the "
				+ std::to_string(bytes.size()) + " written";
	}
	return problem;
}

std::string SaveStore::Write(std::string_view bytes)
{
	if(std::string folder = FolderProblem(); !folder.empty())
		return folder + "; nothing can be saved in it";
	SaveDisk::Kind old = disk.KindOf(file);
	if(old == SaveDisk::Kind::Other)
		return file.string() + " is not a plain file; it was left as it is";
	auto target = disk.EndOfLinks(file);
	if(!target)
		return file.string() + " is a link whose links do not end in a file; it was left as it is";
	auto temporary = *target, backup = *target;
	temporary += ".tmp";
	backup += ".bak";

	std::string problem = WriteTemporary(temporary, bytes);
	if(!problem.empty()) {
		disk.Remove(temporary);
		return problem;
	}

	if(old == SaveDisk::Kind::File) {
		std::string reason, oldBytes;
		if(ReadSave(*target, reason, {}, &oldBytes)) {
			// Copied, not moved: with the old save moved away a crash before
			// the next rename would leave no save in its place.
			problem = WriteReplacing(backup, oldBytes);
			if(!problem.empty()) {
				disk.Remove(temporary);
				return problem;
			}
		}
		else {
			platform::Log::Warning("The save being replaced does not read as a save (" + reason + ").");
			SetAside(*target);
		}
	}

	problem = disk.Rename(temporary, *target);
	if(!problem.empty()) {
		disk.Remove(temporary);
		return problem;
	}
	// The new save is in place and whole; only its lasting through a power
	// cut is in doubt when the folder cannot be flushed.
	return disk.SyncFolder(target->parent_path());
}

std::optional<SaveData> SaveStore::ReadSave(const std::filesystem::path &path, std::string &reason,
	const std::function<std::string(const SaveData &)> &check, std::string *kept)
{
	if(disk.KindOf(path) != SaveDisk::Kind::File) {
		reason = path.string() + " is not a plain file";
		return std::nullopt;
	}
	auto bytes = disk.Read(path, reason);
	if(!bytes)
		return std::nullopt;
	auto read = SaveFileReader::Read(*bytes);
	if(!read.data) {
		reason = read.reason;
		return std::nullopt;
	}
	if(std::string implausible = SaveRanges::Check(*read.data); !implausible.empty()) {
		reason = implausible;
		return std::nullopt;
	}
	if(check)
		if(std::string mismatch = check(*read.data); !mismatch.empty()) {
			reason = mismatch;
			return std::nullopt;
		}
	if(kept)
		*kept = std::move(*bytes);
	return read.data;
}

bool SaveStore::TakeTemporary(const std::function<std::string(const SaveData &)> &check)
{
	auto temporary = Temporary();
	if(disk.KindOf(temporary) != SaveDisk::Kind::File)
		return false;
	// One cut short (a crash while its bytes were written) is no save: the
	// next write starts it again.
	std::string reason;
	if(!ReadSave(temporary, reason, check))
		return false;
	if(std::string problem = disk.Rename(temporary, Target()); !problem.empty()) {
		platform::Log::Error("The save being written when the game stopped is whole but stays beside the save: " + problem);
		return false;
	}
	platform::Log::Warning("The save being written when the game stopped was whole; the game goes on from it.");
	return true;
}

SaveStore::Loaded SaveStore::Load(const std::function<std::string(const SaveData &)> &check)
{
	Loaded loaded;
	if(std::string folder = FolderProblem(); !folder.empty()) {
		loaded.nothingSaved = true;
		loaded.reason = folder;
		return loaded;
	}
	loaded.fromTemporary = TakeTemporary(check);
	std::vector<std::filesystem::path> backups = Backups();
	SaveDisk::Kind save = disk.KindOf(file);
	bool anyBackup = std::any_of(backups.begin(), backups.end(),
		[this](const auto &backup) { return disk.KindOf(backup) != SaveDisk::Kind::Missing; });
	if(save == SaveDisk::Kind::Missing && !anyBackup) {
		loaded.nothingSaved = true;
		loaded.reason = "there is no save file";
		return loaded;
	}
	if(save != SaveDisk::Kind::Missing) {
		loaded.data = ReadSave(file, loaded.reason, check);
		if(loaded.data)
			return loaded;
		platform::Log::Error("The save " + file.string() + " could not be read: " + loaded.reason);
		// Only a file is ours to move; a folder or a device stays where it
		// is, and a link stays pointing where the user put it.
		if(save == SaveDisk::Kind::File)
			SetAside(Target());
	}
	else
		loaded.reason = "the save file is missing";
	for(const auto &backup : backups) {
		SaveDisk::Kind kind = disk.KindOf(backup);
		if(kind == SaveDisk::Kind::Missing)
			continue;
		std::string reason;
		loaded.data = ReadSave(backup, reason, check);
		if(loaded.data) {
			loaded.fromBackup = true;
			platform::Log::Warning("Loaded the previous save " + backup.string() + " instead.");
			return loaded;
		}
		platform::Log::Error("The previous save " + backup.string() + " could not be read either: " + reason);
		if(kind == SaveDisk::Kind::File)
			SetAside(backup);
		loaded.reason += "; the backup: " + reason;
	}
	return loaded;
}

std::vector<std::filesystem::path> SaveStore::Backups()
{
	// A save that is a link keeps its backup beside the file it leads to;
	// one replaced by a link (to /dev/null, or to nothing) may still have a
	// backup of its own in the data folder.
	std::vector<std::filesystem::path> backups{Backup()};
	auto beside = file;
	beside += ".bak";
	if(beside != backups.front())
		backups.push_back(beside);
	return backups;
}

std::string SaveStore::FolderProblem()
{
	auto folder = file.parent_path();
	if(folder.empty() || disk.KindOf(folder) != SaveDisk::Kind::File)
		return {};
	return "the data folder " + folder.string() + " is a file, not a folder";
}

void SaveStore::SetAside(const std::filesystem::path &path)
{
	auto aside = path;
	aside += ".unreadable";
	// Looks for a free name: with .unreadable and .unreadable-2 taken, the pass with number 3
	// picks .unreadable-3 and the loop ends there. The bound keeps the search finite.
	for(int number = 2; number < 10000 && disk.KindOf(aside) != SaveDisk::Kind::Missing; ++number) {
		aside = path;
		aside += ".unreadable-" + std::to_string(number);
	}
	if(std::string problem = disk.Rename(path, aside); !problem.empty())
		platform::Log::Error("The unreadable save stays where it is: " + problem);
	else
		platform::Log::Warning("The unreadable save was kept as " + aside.string() + ".");
}

std::optional<SaveData> SaveStore::Peek()
{
	std::string reason;
	if(auto saved = ReadSave(file, reason, {}))
		return saved;
	return ReadSave(Backup(), reason, {});
}

bool SaveStore::Exists()
{
	if(!FolderProblem().empty())
		return false;
	if(disk.KindOf(file) != SaveDisk::Kind::Missing)
		return true;
	for(const auto &backup : Backups())
		if(disk.KindOf(backup) != SaveDisk::Kind::Missing)
			return true;
	return false;
}

std::string SaveStore::Reset()
{
	// The save goes last: a kill while the rest goes leaves the newest save
	// as it was, never a backup alone (which would load as if the save were
	// unreadable) nor a temporary file that would take the save's place.
	disk.Remove(Temporary());
	// What a write cut short may have left of the backup's copy and the figures.
	for(auto left : {Backup(), Stats()})
		disk.Remove(left += ".tmp");
	std::string problem;
	for(const auto &backup : Backups())
		if(std::string failed = disk.Remove(backup); problem.empty())
			problem = failed;
	// Through a link the save itself goes; the link stays, and the next save
	// is written through it again.
	if(std::string failed = disk.Remove(Target()); !failed.empty())
		problem = failed;
	if(std::string stats = disk.Remove(Stats()); problem.empty())
		problem = stats;
	return problem;
}
