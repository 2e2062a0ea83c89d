#include "core/GameManager.h"
#include "save/SaveFileReader.h"
#include "save/SaveFileWriter.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

namespace {

// A save of `count` properties with three running events, two of them of
// one kind (sharing its texts), as a long game leaves it.
SaveData GeneratedSave(int count)
{
	std::mt19937 random(7);
	SaveData data;
	data.population = 4200;
	data.happiness = 71.5f;
	data.gold = 12000, data.food = 800, data.building = 3100, data.day = 240;
	data.playerKingdom = Kingdom::Green;
	data.cameraX = 12.5f, data.cameraY = -40.25f;
	data.properties.reserve(static_cast<std::size_t>(count));
	for(int i = 0; i < count; ++i)
		data.properties.push_back({i, random() % 5 == 0, static_cast<std::int32_t>(random() % 60),
			static_cast<Level>(1 + random() % 3), static_cast<Kingdom>(random() % 5)});
	auto title = MakeSaveText("Colheita farta");
	data.activeEvents.emplace();
	for(int i = 0; i < 3; ++i) {
		EventSaveData event;
		event.PortugueseExhibitionName = i < 2 ? title : MakeSaveText("Peste na cidade baixa");
		event.EnglishExhibitionName = MakeSaveText("A bountiful harvest");
		event.PortugueseDescription = MakeSaveText("As espigas pesam nos campos e os celeiros transbordam.");
		event.EnglishDescription = MakeSaveText("The ears hang heavy in the fields and the granaries overflow.");
		event.LeftDuration = i;
		data.activeEvents->push_back(event);
	}
	return data;
}

void BM_SaveWrite(benchmark::State &state)
{
	SaveData data = GeneratedSave(static_cast<int>(state.range(0)));
	std::size_t bytes = 0;
	for(auto _ : state) {
		std::string written = SaveFileWriter::Write(data);
		bytes = written.size();
		benchmark::DoNotOptimize(written.data());
	}
	state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
	state.counters["fileBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Arg(45)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// As the game reads its own files: bytes to the object graph, then the
// game's classes taken from it.
void BM_SaveRead(benchmark::State &state)
{
	std::string bytes = SaveFileWriter::Write(GeneratedSave(static_cast<int>(state.range(0))));
	for(auto _ : state) {
		auto read = SaveFileReader::Read(bytes);
		if(!read.data)
			state.SkipWithError(read.reason.c_str());
		benchmark::DoNotOptimize(read.data->properties.data());
	}
	state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_SaveRead)->Arg(45)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The shipped map's game scene, started, saving into a temporary folder of
// its own that goes with it.
class ShippedGameInFolder {
public:
	ShippedGameInFolder()
	{
		std::filesystem::create_directories(folder);
		engine.emplace(platform::EngineOptions{folder, 5});
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		for(int i = 0; i < 3; ++i)
			engine->Frame(1.0f / 60);
	}
	~ShippedGameInFolder()
	{
		engine.reset();
		std::filesystem::remove_all(folder);
	}

private:
	std::filesystem::path folder = std::filesystem::temp_directory_path()
		/ ("fivebanners-bench-save-" + std::to_string(std::random_device{}()));
	platform::LogCapture quiet;
	std::optional<platform::Engine> engine;
};

// One save of the shipped map as the pause menu makes it, on the disk of a
// temporary folder: the capture, the stream, the temporary file, its flush to
// the device, the read-back, the backup's rename, the rename over the save
// and the folder's flush. It must fit well within a frame.
void BM_SaveGameOnDisk(benchmark::State &state)
{
	ShippedGameInFolder scene;
	auto &game = GameManager::Instance();
	for(auto _ : state)
		if(!game.SaveGame())
			state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveGameOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a day end's save costs the main thread, as the game saves: the state
// taken and handed to the worker thread, which encodes it, writes it,
// flushes it and renames it on its own. The worker's write is waited for
// between iterations, outside the time measured, so each one meets an idle
// worker as a day end does. Goal: at most 2 ms.
void BM_DayEndSaveMainThread(benchmark::State &state)
{
	ShippedGameInFolder scene;
	SaveSystem::WriteInBackground(true);
	auto &game = GameManager::Instance();
	for(auto _ : state) {
		auto start = std::chrono::steady_clock::now();
		bool handedOver = game.SaveGame();
		state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
		if(!handedOver || !SaveSystem::FinishWriting())
			state.SkipWithError("the save failed");
	}
	SaveSystem::WriteInBackground(false);
}
// A fixed count: each iteration also waits for the worker's flushes, which a
// busy disk makes slow, and the time measured is too short to end it sooner.
BENCHMARK(BM_DayEndSaveMainThread)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

} // namespace
