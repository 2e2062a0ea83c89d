#include "save/SaveSystem.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/SaveCapture.h"
#include "save/SaveFileWriter.h"
#include "save/SaveNotice.h"
#include "save/SaveWriter.h"
#include "save/SystemSaveDisk.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/web/WebPage.h"

#include <utility>

#include <memory>

namespace {

// Not owned: whoever passes a disk to UseDisk must keep it alive until another, or null, takes its
// place.
SaveDisk *chosenDisk = nullptr;

SaveDisk &Disk()
{
	static SystemSaveDisk system;
	return chosenDisk ? *chosenDisk : system;
}

bool background = false;

SaveWriter &Writer()
{
	static std::unique_ptr<SaveWriter> writer;
	static bool madeForBackground = false;
	// Against the way asked for, not the writer's own: a page's writer, with
	// no threads to run on, writes in the foreground, and made anew at each
	// call it would drop the outcomes it holds (the save never told, the
	// browser never asked to keep it).
	if(!writer || madeForBackground != background) {
		writer.reset();
		writer = std::make_unique<SaveWriter>(background);
		madeForBackground = background;
	}
	return *writer;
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
	ReportFinished();
	tellNextSuccess = std::exchange(tellRequested, false);
	auto &engine = platform::Engine::Current();
	auto &starting = StartingKingdomController::Instance();
	SaveData data = SaveCapture::Take(GameManager::Instance(), engine.FindObjectOfType<TimerPanel>(),
		PropertyManager::Instance(), KEventManager::Instance(), starting, starting.mainCamera.Get());
	SaveStats stats;
	if(auto *happiness = engine.FindObjectOfType<HappinessManager>())
		stats = {happiness->BattlesWonInGame(), happiness->BattlesLostInGame()};
	// The job holds its own copy of everything: the scene may be gone by
	// the time it runs.
	Writer().Request([data = std::move(data), stats, file = path(), disk = &Disk()] {
		SaveStore store(*disk, file);
		// Told before the write: after a failed one, whether a save stands.
		const bool earlier = store.Exists();
		std::string problem = store.Write(SaveFileWriter::Write(data));
		if(!problem.empty())
			return problem + (earlier ? ". The previous save is kept" : ". There was no earlier save");
		// The save is whole without them: a player loses only the figures.
		if(std::string figures = store.WriteStats(stats.ToJson()); !figures.empty())
			platform::Log::Warning("The end screen's figures could not be saved: " + figures);
		platform::Log::Plain("The game of day " + std::to_string(data.day) + " is saved.");
		return problem;
	});
	return Writer().Background() || ReportFinished();
}

void SaveSystem::WriteInBackground(bool on)
{
	FinishWriting();
	background = on;
	Writer();
}

bool SaveSystem::ReportFinished()
{
	bool allWritten = true;
	for(const auto &problem : Writer().TakeFinished()) {
		if(problem.empty()) {
			// A page's storage may be cleared by the browser unless it was asked to keep it.
			platform::WebPage::KeepStorage();
			if(std::exchange(tellNextSuccess, false))
				SaveNotice::Show(SaveNotice::Saved);
			continue;
		}
		tellNextSuccess = false;
		allWritten = false;
		platform::Log::Error("The game could not be saved: " + problem + ".");
		SaveNotice::Show(SaveNotice::CouldNotSave);
	}
	return allWritten;
}

bool SaveSystem::FinishWriting()
{
	Writer().Wait();
	return ReportFinished();
}

SaveStore::Loaded SaveSystem::Load(const std::function<std::string(const SaveData &)> &check)
{
	FinishWriting();
	auto loaded = Store().Load(check);
	if(loaded.nothingSaved)
		platform::Log::Error("Save file not found in path: '" + path().string() + "'");
	return loaded;
}

std::optional<SaveData> SaveSystem::LoadGame()
{
	return Load({}).data;
}

std::optional<std::int32_t> SaveSystem::SavedDay()
{
	auto saved = Store().Peek();
	return saved ? std::optional<std::int32_t>(saved->day) : std::nullopt;
}

void SaveSystem::ResetSaveData()
{
	Writer().Cancel();
	ReportFinished();
	if(std::string problem = Store().Reset(); !problem.empty())
		platform::Log::Error("The saved game could not be deleted: " + problem);
}

bool SaveSystem::CheckSaveDataExistence()
{
	FinishWriting();
	return Store().Exists();
}

SaveStats SaveSystem::LoadStats()
{
	std::string reason;
	auto bytes = Store().ReadStats(reason);
	if(!bytes) {
		if(!reason.empty())
			platform::Log::Warning("The end screen's figures could not be read (" + reason + "); they start from zero.");
		return {};
	}
	auto stats = SaveStats::FromJson(*bytes, reason);
	if(!stats) {
		platform::Log::Warning("The end screen's figures in " + Store().Stats().string() + " could not be read ("
			+ reason + "); they start from zero.");
		return {};
	}
	return *stats;
}
