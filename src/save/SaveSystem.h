#pragma once

#include "save/SaveData.h"
#include "save/SaveDisk.h"
#include "save/SaveStore.h"

#include <filesystem>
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
class SaveSystem {
public:
	static inline bool newGame = true;

	// The data folder's SaveData.orv. Asked of the running engine each time,
	// so that every engine (each test's own folder) has its own.
	static std::filesystem::path path();

	// Writes the running game; false (logged, notice shown) when the old save
	// had to stay as it was.
	static bool SaveGame();
	// The saved game, the backup when the save does not read; none (logged)
	// when neither does.
	static std::optional<SaveData> LoadGame();
	// The same, with a check of the data against the running game, and
	// whether the backup had to serve.
	static SaveStore::Loaded Load(const std::function<std::string(const SaveData &)> &check);
	static void ResetSaveData();
	static bool CheckSaveDataExistence();

	// Tests put a disk that fails on purpose here; none goes back to the
	// real file system.
	static void UseDisk(SaveDisk *disk);

private:
	static SaveStore Store();
};
