#pragma once

#include "save/SaveData.h"
#include "save/SaveDisk.h"
#include "save/SaveStats.h"
#include "save/SaveStore.h"

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The game's one saved game, at class level: whether the game scene starts a
// new game or continues the saved one, and the file operations. The file is
// SaveData.orv in the engine's data folder, with its backup beside it; the
// two count as one save (SaveStore explains why there are two).
//
// Failures are logged with their reason, and a failed save shows the player
// a notice (SaveNotice); nothing here ever stops the game.
//
// Saving takes the game's state on the main thread and leaves the writing to
// a SaveWriter: on its worker thread once WriteInBackground is on (the
// game's own runs), else at once. Whatever reads or deletes the save first
// waits for the write in flight, so it always sees the newest save, and a
// deleted save stays deleted.
class SaveSystem {
public:
	static inline bool newGame = true;

	// The data folder's SaveData.orv. Asked of the running engine each time,
	// so that every engine (each test's own folder) has its own.
	static std::filesystem::path path();

	// Saves the running game; false (logged, notice shown) when the old save
	// had to stay as it was. Writing in the background, true once the state
	// is handed over: a failure is told when it is known (ReportFinished).
	static bool SaveGame();
	// The next SaveGame tells the player when it is written ("Jogo salvo"),
	// as the pause menu's save does; a failure is told either way.
	static void TellWhenSaved() { tellRequested = true; }
	// Saves from now on are written on a worker thread (where threads exist).
	// Waits for what the writer had before.
	static void WriteInBackground(bool on);
	// Logs and tells the player how the writes finished since the last
	// call; false when one failed. On the main thread, once a frame.
	static bool ReportFinished();
	// Waits for the write in flight and the one waiting, then reports
	// them: what quitting does.
	static bool FinishWriting();
	// The saved game, the backup when the save does not read; none (logged)
	// when neither does.
	static std::optional<SaveData> LoadGame();
	// The same, with a check of the data against the running game, and
	// whether the backup had to serve.
	static SaveStore::Loaded Load(const std::function<std::string(const SaveData &)> &check);
	// The day the saved game stands on, read without touching the files;
	// none when no save reads.
	static std::optional<std::int32_t> SavedDay();
	static void ResetSaveData();
	static bool CheckSaveDataExistence();
	// The end screen's figures kept beside the save; zeros (logged) when
	// they are missing or cannot be read.
	static SaveStats LoadStats();

	// Tests put a disk that fails on purpose here; none goes back to the
	// real file system.
	static void UseDisk(SaveDisk *disk);

private:
	static inline bool tellRequested = false;
	// A save the player asked to be told about is on its way: the next
	// write that finishes tells it.
	static inline bool tellNextSuccess = false;

	static SaveStore Store();
};
