// The cost of a frame in which nothing changes: the shipped game scene,
// headless, with the day clock paused and every opening tween over, as a
// player who put the phone down leaves it. 50 properties is the shipped
// realm; 500 and 5,000 repeat it side by side, lines and all, so that the
// cost per property shows (it should stay flat).

#include "core/TimerPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/NullBackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The shipped realm repeated on a square of copies until it holds `count`
// properties; the first copy keeps its names, the others are suffixed.
RealmDesign Repeated(const RealmDesign &shipped, int count)
{
	RealmDesign realm = shipped;
	realm.properties.clear();
	realm.lines.clear();
	auto copies = (count + static_cast<int>(shipped.properties.size()) - 1) / static_cast<int>(shipped.properties.size());
	int side = 1;
	while(side * side < copies)
		++side;
	auto renamed = [](const std::string &name, int copy) { return copy == 0 ? name : name + "#" + std::to_string(copy); };
	for(int copy = 0; copy < copies; ++copy) {
		platform::Vector2 offset{realm.worldWidth * static_cast<float>(copy % side),
			realm.worldHeight * static_cast<float>(copy / side)};
		for(auto property : shipped.properties) {
			if(static_cast<int>(realm.properties.size()) == count)
				break;
			property.name = renamed(property.name, copy);
			property.position = property.position + offset;
			for(auto &neighbour : property.neighbours)
				neighbour.name = renamed(neighbour.name, copy);
			realm.properties.push_back(std::move(property));
		}
		for(auto line : shipped.lines) {
			line.start = renamed(line.start, copy);
			line.end = renamed(line.end, copy);
			realm.lines.push_back(std::move(line));
		}
	}
	// Lines and neighbours to properties past the count go.
	auto exists = [&](const std::string &name) {
		for(const auto &property : realm.properties)
			if(property.name == name)
				return true;
		return false;
	};
	std::erase_if(realm.lines, [&](const auto &line) { return !exists(line.start) || !exists(line.end); });
	for(auto &property : realm.properties)
		std::erase_if(property.neighbours, [&](const auto &neighbour) { return !exists(neighbour.name); });
	realm.worldWidth *= static_cast<float>(side);
	realm.worldHeight *= static_cast<float>(side);
	return realm;
}

void BM_UnchangedFrame(benchmark::State &state)
{
	platform::LogCapture quiet;
	static const GameContent shipped = GameContent::Load(FB_CONTENT_DIR, FB_ASSETS_DIR);
	GameContent content = shipped;
	content.realm = Repeated(shipped.realm, static_cast<int>(state.range(0)));

	TimerPanel::UnsubscribeDelegates();
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench";
	std::filesystem::create_directories(folder);
	auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{folder, 5});
	engine->AddScene(GameScene::Name, [&content](platform::Engine &e) { GameScene::Build(e, content); });
	engine->LoadScene(GameScene::Name);
	platform::NullBackend backend;
	auto frame = [&] {
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	};
	frame();
	TimerPanel::SetPause(true);
	for(int i = 0; i < 600; ++i) // ten seconds: the opening tweens end
		frame();

	std::uint64_t builtBefore = backend.BuiltFrames();
	for(auto _ : state)
		frame();
	state.counters["properties"] = static_cast<double>(content.realm.properties.size());
	// Frames whose draw list was built: 0 when nothing changed.
	state.counters["built"] = static_cast<double>(backend.BuiltFrames() - builtBefore)
		/ std::max(1.0, static_cast<double>(state.iterations()));
	engine.reset();
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
}

BENCHMARK(BM_UnchangedFrame)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
