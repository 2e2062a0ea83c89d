// The game on maps far larger than the shipped one: the shipped realm
// repeated on a grid by bench/grid-realm (500, 5,000 and 50,000 properties,
// valid content), headless, each step as the game runs it:
// - BM_GridStart: the design data read (counted on its own as `read`), the
//   engine made, the game scene loaded and its first frames run (every
//   object started, `firstFrames`).
// - BM_GridQuit: the end of the run: the quit notices (what --save-on-exit
//   waits behind, counted on its own as `quitNotices`) and the engine torn
//   down with the scene.
// - BM_GridDayEnd: one day end as the clock raises it, the map out of the
//   caches first (as after the frames between two day ends).
// - BM_GridSave: the pause menu's save, on disk.
// What must hold: each step grows with the map, not with its square.

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "save/SaveSystem.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
	return std::chrono::duration<double>(Clock::now() - since).count();
}

// The generated design data of `count` properties, written once a run.
std::filesystem::path GridContent(int count)
{
	static std::map<int, std::filesystem::path> written;
	if(auto found = written.find(count); found != written.end())
		return found->second;
	auto folder = std::filesystem::temp_directory_path() / ("fivebanners-grid-" + std::to_string(count));
	std::string command = "python3 '" FB_BENCH_DIR "/grid-realm' " + std::to_string(count) + " '" + folder.string()
		+ "' --content '" FB_CONTENT_DIR "' > /dev/null 2>&1";
	if(std::system(command.c_str()) != 0)
		return {};
	return written[count] = folder;
}

// One game on the generated map: started as the game starts it, headless.
class GridGame {
public:
	explicit GridGame(const std::filesystem::path &content)
	{
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench-grid";
		std::filesystem::create_directories(folder);
		auto start = Clock::now();
		auto design = std::make_shared<GameContent>(GameContent::Load(content, FB_ASSETS_DIR));
		readSeconds = Seconds(start);
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{folder, 3});
		engine->Audio().Open(design->audioProject);
		SaveSystem::newGame = true;
		GameSceneOptions options;
		options.quickBattles = true;
		options.playerKingdom = Kingdom::Blue;
		RegisterScenes(*engine, design, options);
		engine->LoadScene(GameScene::Name);
		start = Clock::now();
		for(int i = 0; i < 3; ++i)
			engine->Frame(1.0f / 60);
		firstFramesSeconds = Seconds(start);
	}
	~GridGame() { Quit(); }

	platform::Engine &Engine() { return *engine; }
	void Quit()
	{
		if(!engine)
			return;
		engine->Quit();
		engine.reset();
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
	}
	// The part of Quit before the run's end can save: the quit notices.
	void QuitNotices() { engine->Quit(); }

	// Of the start: reading the design data, and the first frames (the
	// objects' starts).
	double readSeconds = 0, firstFramesSeconds = 0;

private:
	std::unique_ptr<platform::Engine> engine;
};

std::filesystem::path ContentOrSkip(benchmark::State &state)
{
	auto content = GridContent(static_cast<int>(state.range(0)));
	if(content.empty())
		state.SkipWithError("bench/grid-realm could not write the map (is python3 there?)");
	return content;
}

void BM_GridStart(benchmark::State &state)
{
	auto content = ContentOrSkip(state);
	if(content.empty())
		return;
	double read = 0, firstFrames = 0;
	for(auto _ : state) {
		auto start = Clock::now();
		GridGame game(content);
		state.SetIterationTime(Seconds(start));
		read += game.readSeconds;
		firstFrames += game.firstFramesSeconds;
		state.PauseTiming();
		game.Quit();
		state.ResumeTiming();
	}
	state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
	state.counters["firstFrames"] = benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
}

void BM_GridQuit(benchmark::State &state)
{
	auto content = ContentOrSkip(state);
	if(content.empty())
		return;
	double notices = 0;
	for(auto _ : state) {
		GridGame game(content);
		auto start = Clock::now();
		game.QuitNotices();
		notices += Seconds(start);
		game.Quit();
		state.SetIterationTime(Seconds(start));
	}
	state.counters["quitNotices"] = benchmark::Counter(notices, benchmark::Counter::kAvgIterations);
}

// Pushes the map out of every cache level by writing a buffer larger than
// the last one.
void EvictCaches()
{
	static std::vector<unsigned char> sweep(128u << 20);
	static unsigned char value = 0;
	++value;
	for(std::size_t i = 0; i < sweep.size(); i += 64)
		sweep[i] = value;
	benchmark::DoNotOptimize(sweep.data());
}

void BM_GridDayEnd(benchmark::State &state)
{
	auto content = ContentOrSkip(state);
	if(content.empty())
		return;
	GridGame game(content);
	auto *timer = game.Engine().FindObjectOfType<TimerPanel>();
	// What the day end walks: the handlers of its hooks.
	state.counters["handlers"] = static_cast<double>(TimerPanel::OnDayEnd.Count() + TimerPanel::OnAfterDayEnd.Count()
		+ TimerPanel::OnBattleEnded.Count());
	for(auto _ : state) {
		EvictCaches();
		auto start = Clock::now();
		timer->RiseNewDay();
		state.SetIterationTime(Seconds(start));
		// The day's quick battles are fought and the clock runs again.
		for(int i = 0; i < 3; ++i)
			game.Engine().Frame(1.0f / 60);
	}
}

void BM_GridSave(benchmark::State &state)
{
	auto content = ContentOrSkip(state);
	if(content.empty())
		return;
	GridGame game(content);
	auto *manager = game.Engine().FindObjectOfType<GameManager>();
	for(auto _ : state) {
		auto start = Clock::now();
		if(!manager->SaveGame())
			state.SkipWithError("the save failed");
		state.SetIterationTime(Seconds(start));
	}
}

// Each size on its own, a fixed number of rounds: the largest map's start
// takes seconds, and each cold day end's eviction far more than the day end.
void Sizes(benchmark::internal::Benchmark *benchmark, int rounds)
{
	benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(rounds)->Arg(500)->Arg(5000);
}
void Large(benchmark::internal::Benchmark *benchmark, int rounds)
{
	benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(rounds)->Arg(50000);
}

BENCHMARK(BM_GridStart)->Apply([](auto *b) { Sizes(b, 5); });
BENCHMARK(BM_GridStart)->Apply([](auto *b) { Large(b, 2); });
BENCHMARK(BM_GridQuit)->Apply([](auto *b) { Sizes(b, 5); })->Arg(10000); // --save-on-exit waits behind its notices
BENCHMARK(BM_GridQuit)->Apply([](auto *b) { Large(b, 2); });
BENCHMARK(BM_GridDayEnd)->Apply([](auto *b) { Sizes(b, 30); });
BENCHMARK(BM_GridDayEnd)->Apply([](auto *b) { Large(b, 10); });
BENCHMARK(BM_GridSave)->Apply([](auto *b) { Sizes(b, 20); });
BENCHMARK(BM_GridSave)->Apply([](auto *b) { Large(b, 5); });

} // namespace
