// The game as a player meets it, in a real window, against the least a bare
// SDL program needs to show the same pictures (BareRenderLoop), in the same
// run and under the same renderer:
// - BM_FirstFrame: from nothing (no design data read, no window) to the
//   first frame of the game scene presented. The bare program opens its
//   window, rasterises the pictures that frame shows, at the sizes they are
//   shown (the map only where it shows), renders its texts and presents.
// - BM_Pinch: a scripted two-finger pinch from the nearest zoom to the
//   farthest and back; the longest frame, and the process's peak resident
//   memory from the start of the case (the bare program: its pictures
//   loaded and drawn for as many frames). scripts/bench runs each pinch case
//   in a process of its own, so that neither carries the other's memory.
// Needs a display: scripts/bench starts Xvfb when there is none.

#include "GameWindow.h"

#include "platform/render/Camera.h"
#include "platform/sdl/FontLocator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
const char *noDisplay = "SKIPPED: no window can open here (no display; scripts/bench starts Xvfb when it can)";

double Seconds(Clock::time_point since)
{
	return std::chrono::duration<double>(Clock::now() - since).count();
}

// The peak resident memory is counted again from what is resident now.
void ResetPeakMemory()
{
	std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes()
{
	std::ifstream status("/proc/self/status");
	for(std::string line; std::getline(status, line);)
		if(line.rfind("VmHWM:", 0) == 0)
			return std::stod(line.substr(6)) / 1024;
	return 0;
}

enum class Program { Engine, BareSdl };

// The game started and its first frame shown; none (the case skipped)
// without a window.
std::unique_ptr<GameWindow> StartGame(benchmark::State &state, int width, int height)
{
	auto game = std::make_unique<GameWindow>(width, height);
	if(!game->Ready()) {
		state.SkipWithError(noDisplay);
		return nullptr;
	}
	game->Frame();
	return game;
}

// What the game's first frame shows, for the bare program to show.
std::optional<GameWindow::Drawn> FirstFrameOfTheGame(benchmark::State &state, int width, int height)
{
	auto game = StartGame(state, width, height);
	return game ? std::optional(game->WhatIsDrawn()) : std::nullopt;
}

std::unique_ptr<BareRenderLoop> BareProgram(benchmark::State &state, int width, int height, const GameWindow::Drawn &drawn)
{
	auto bare = std::make_unique<BareRenderLoop>(width, height, FontLocator::Find({}).value_or(""), drawn.background,
		drawn.pictures, drawn.labels);
	if(!bare->Ready()) {
		state.SkipWithError(noDisplay);
		return nullptr;
	}
	return bare;
}

void BM_FirstFrame(benchmark::State &state, Program program)
{
	int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
	std::optional<GameWindow::Drawn> drawn;
	if(program == Program::BareSdl && !(drawn = FirstFrameOfTheGame(state, width, height)))
		return;
	// Each program is closed after its time is taken.
	for(auto _ : state) {
		auto start = Clock::now();
		if(program == Program::Engine) {
			auto game = StartGame(state, width, height);
			if(!game)
				return;
			state.SetIterationTime(Seconds(start));
		}
		else {
			auto bare = BareProgram(state, width, height, *drawn);
			if(!bare)
				return;
			bare->Frame(0);
			state.SetIterationTime(Seconds(start));
		}
	}
	if(drawn)
		state.counters["pictures"] = static_cast<double>(drawn->pictures.size());
}

// Two fingers about the screen's centre, moving apart or together by
// `step` reference pixels a frame each, at 60 frames a second.
struct Pinch {
	GameWindow &game;
	int nextId = 1;
	float spread = 60;
	double longest = 0;
	int frames = 0;

	void Touch(ScriptedPointer::Action action, int finger)
	{
		float y = finger == 0 ? 640 - spread : 640 + spread;
		game.Backend().Inject(game.Engine(), {action, ScriptedPointer::Device::Finger, finger + nextId, {360, y}});
	}
	void Frame()
	{
		auto start = Clock::now();
		game.Frame();
		longest = std::max(longest, Seconds(start));
		++frames;
		std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
	}
	// Moves until the camera stops changing (the zoom's end).
	void Sweep(float step)
	{
		Touch(ScriptedPointer::Action::Down, 0);
		Touch(ScriptedPointer::Action::Down, 1);
		Frame();
		auto *camera = game.Engine().FindObjectOfType<Camera>();
		float last = -1;
		for(int i = 0; i < 400 && spread > 10 && spread < 600; ++i) {
			spread += step;
			Touch(ScriptedPointer::Action::Move, 0);
			Touch(ScriptedPointer::Action::Move, 1);
			Frame();
			float size = camera ? camera->orthographicSize.Get() : 0;
			if(size == last)
				break;
			last = size;
		}
		Touch(ScriptedPointer::Action::Up, 0);
		Touch(ScriptedPointer::Action::Up, 1);
		Frame();
		nextId += 2;
		spread = 60;
	}
};

void BM_Pinch(benchmark::State &state, Program program)
{
	constexpr int width = 720, height = 1280;
	for(auto _ : state) {
		ResetPeakMemory();
		if(program == Program::Engine) {
			auto game = StartGame(state, width, height);
			if(!game)
				return;
			Pinch pinch{*game};
			pinch.Sweep(4);  // in, to the nearest
			pinch.Sweep(-1); // out, to the farthest
			pinch.Sweep(4);  // in again, over rasters made before
			state.counters["longestFrameMs"] = pinch.longest * 1000;
			state.counters["frames"] = pinch.frames;
			state.counters["pictureMB"] = static_cast<double>(game->Backend().PictureBytes()) / (1 << 20);
		}
		else {
			auto drawn = FirstFrameOfTheGame(state, width, height);
			if(!drawn)
				return;
			ResetPeakMemory();
			auto bare = BareProgram(state, width, height, *drawn);
			if(!bare)
				return;
			double longest = 0;
			for(int i = 0; i < 200; ++i) {
				auto start = Clock::now();
				bare->Frame(static_cast<float>(i % 2));
				longest = std::max(longest, Seconds(start));
			}
			state.counters["longestFrameMs"] = longest * 1000;
		}
		state.counters["peakRssMB"] = PeakMegabytes();
	}
}

BENCHMARK_CAPTURE(BM_FirstFrame, Engine, Program::Engine)
	->Args({720, 1280})->Args({1080, 2400})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK_CAPTURE(BM_FirstFrame, BareSDL, Program::BareSdl)
	->Args({720, 1280})->Args({1080, 2400})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK_CAPTURE(BM_Pinch, Engine, Program::Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pinch, BareSDL, Program::BareSdl)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
