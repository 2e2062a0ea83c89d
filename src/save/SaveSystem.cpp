/*
 * Joins the running game to its save slot: saving captures the game's state, turns it into bytes
 * and hands them to a SaveStore, and loading goes the other way. A store is built afresh for each
 * call from the current engine's folder and the current disk, so a change of either takes effect
 * at the next call. Failures end here as log lines.
 */
#include "save/SaveSystem.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/KEventManager.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/SaveCapture.h"
#include "save/SaveFileWriter.h"
#include "save/SaveNotice.h"
#include "save/SystemSaveDisk.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// Not owned: whoever passes a disk to UseDisk must keep it alive until another, or null, takes its
// place.
SaveDisk *chosenDisk = nullptr;

SaveDisk &Disk()
{
	static SystemSaveDisk system;
	return chosenDisk ? *chosenDisk : system;
}

} // namespace

std::filesystem::path SaveSystem::path()
{
	return platform::Engine::Current().Files().Folder() / "SaveData.orv";
}

SaveStore SaveSystem::Store()
{
	return SaveStore(Disk(), path());
}

void SaveSystem::UseDisk(SaveDisk *disk)
{
	chosenDisk = disk;
}

bool SaveSystem::SaveGame()
{
	auto &engine = platform::Engine::Current();
	auto &starting = StartingKingdomController::Instance();
	SaveData data = SaveCapture::Take(GameManager::Instance(), engine.FindObjectOfType<TimerPanel>(),
		PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	std::string problem = Store().Write(SaveFileWriter::Write(data));
	if(problem.empty())
		return true;
	platform::Log::Error("The game could not be saved: " + problem + ". The previous save is kept.");
	SaveNotice::Show(SaveNotice::CouldNotSave);
	return false;
}

SaveStore::Loaded SaveSystem::Load(const std::function<std::string(const SaveData &)> &check)
{
	auto loaded = Store().Load(check);
	// Only the case of no files is logged here, because the store has already logged a save or
	// backup that did not read.
	if(loaded.nothingSaved)
		platform::Log::Error("Save file not found in path: '" + path().string() + "'");
	return loaded;
}

std::optional<SaveData> SaveSystem::LoadGame()
{
	return Load({}).data;
}

void SaveSystem::ResetSaveData()
{
	if(std::string problem = Store().Reset(); !problem.empty())
		platform::Log::Error("The saved game could not be deleted: " + problem);
}

bool SaveSystem::CheckSaveDataExistence()
{
	return Store().Exists();
}
