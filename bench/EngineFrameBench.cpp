/*
 * Times one engine frame with 1,000 and with 10,000 objects, to show how the cost grows with their
 * number. Each object carries an empty component, and some also run a sequence that waits on a
 * long tween, so the engine's own bookkeeping is what gets measured.
 */
#include "platform/Engine.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class Idle : public platform::Component {};

// One in ten objects: a tween that keeps running and a sequence that waits.
class Busy : public platform::Component {
public:
	void Start() override { StartSequence(Breathe()); }

	platform::Sequence Breathe()
	{
		while(true) {
			co_await engine().Tweens().Scale(gameObject(), {1.1f, 1.1f, 1}, 1000.0f, platform::Ease::InOutSine);
			co_await platform::WaitSeconds(1);
		}
	}
};

void BM_EngineFrame(benchmark::State &state)
{
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench";
	std::filesystem::create_directories(folder);
	platform::Engine engine(platform::EngineOptions{folder, 1});
	auto objects = static_cast<int>(state.range(0));
	for(int i = 0; i < objects; ++i) {
		auto &object = engine.CreateObject("object");
		object.AddComponent<Idle>();
		// Indices 0, 10, 20 and so on: 1,000 objects give 100 busy ones.
		if(i % 10 == 0)
			object.AddComponent<Busy>();
	}
	// Start runs here, outside the timed loop, so the sequences are already under way when timing
	// begins.
	engine.Frame(1.0f / 60); // the start pass
	for(auto _ : state)
		engine.Frame(1.0f / 60);
	state.counters["objects"] = static_cast<double>(objects);
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
