// A frame of the shipped game scene while the day's income floats up from
// every held property and the top bar counts to its new figures, against a
// frame of the running day without them: the floating numbers and the
// count may cost no more than 1 ms of the main thread's time in a frame.

#include "core/TimerPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "events/KHappeningManager.h"
#include "ui/FloatingIncome.h"
#include "warfare/BattleManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/NullBackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_FloatingIncomeFrame(benchmark::State &state)
{
	const bool floating = state.range(0) != 0;
	platform::LogCapture quiet;
	static const GameContent content = GameContent::Load(FB_CONTENT_DIR, FB_ASSETS_DIR);
	TimerPanel::UnsubscribeDelegates();
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench";
	std::filesystem::create_directories(folder);
	auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{folder, 5});
	engine->AddScene(GameScene::Name, [](platform::Engine &e) { GameScene::Build(e, content); });
	engine->LoadScene(GameScene::Name);
	platform::NullBackend backend;
	auto frame = [&] {
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	};
	frame();
	// Day ends one after another: no flights nor windows to hold them.
	engine->FindObjectOfType<BattleManager>()->playPresentation = false;
	engine->FindObjectOfType<KHappeningManager>()->HappenningChance = 0;
	// The whole realm in view, so that every held property shows its income.
	if(auto *camera = platform::Camera::Main())
		camera->orthographicSize = 400;
	for(int i = 0; i < 600; ++i)
		frame();
	auto *clock = engine->FindObjectOfType<TimerPanel>();
	auto *income = engine->FindObjectOfType<FloatingIncome>();
	std::size_t numbers = 0;
	for(auto _ : state) {
		if(floating && income->Rising() == 0) {
			state.PauseTiming();
			clock->RiseNewDay();
			numbers = income->LastDay().size();
			state.ResumeTiming();
		}
		frame();
	}
	state.counters["numbers"] = static_cast<double>(numbers);
	engine.reset();
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
}

// 0: the running day alone; 1: with the floating income and the count.
BENCHMARK(BM_FloatingIncomeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
