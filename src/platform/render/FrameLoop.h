#pragma once

#include "platform/input/InputScript.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Backend;
class Engine;

struct FrameLoopOptions {
	std::uint64_t frames = 0;           // quit after this many (0: run until closed)
	std::optional<float> fixedDelta;    // every frame lasts this long; otherwise real time
	bool fast = false;                  // no waiting between frames
	std::filesystem::path inputScript;  // empty: none
	std::vector<std::pair<std::uint64_t, std::filesystem::path>> screenshots;
	float maxFrameRate = 60;
	// When set, the clock's time (CLOCK_MONOTONIC seconds) of the first
	// frame shown and of the first shown with every picture whole is written
	// here, and the run ends at the latter: for measuring the start from
	// outside (scripts/bench).
	std::filesystem::path startTimes;
};

// The program's main loop: events, scripted input, one engine frame, the
// frame shown, screenshots, then a wait until the next frame is due (so an
// idle game sleeps instead of spinning). Frames are capped at maxFrameRate;
// a real-time frame never counts for more than 0.1 s, so a stall (a
// debugger, a dragged window) does not jump the day clock. A signal noted by
// QuitSignals ends the run at the end of its frame, with the signal's status.
//
// In a browser the page owns the loop: RunInPage hands it one frame at a
// time (at maxFrameRate, or as fast as the page allows with `fast`) and
// never returns there (see WebPage::RunFrames): the engine must outlive
// the page's frames, and `backend` is kept alive by `ended`, which gets the
// exit status once the run is over.
class FrameLoop {
public:
	// Parses "FRAME:FILE.png"; none when malformed.
	static std::optional<std::pair<std::uint64_t, std::filesystem::path>> ParseScreenshot(const std::string &argument);

	// The lines of the input script it cannot play are logged and left out.
	static int Run(Engine &engine, Backend &backend, const FrameLoopOptions &options);
	static void RunInPage(Engine &engine, Backend &backend, const FrameLoopOptions &options,
		std::function<void(int)> ended);

private:
	using Clock = std::chrono::steady_clock;

	FrameLoop(Engine &engine, Backend &backend, const FrameLoopOptions &options);
	// Runs one frame; false once the run is over.
	bool Step();
	// The time left until the next frame is due.
	double SecondsToNextFrame();
	int ExitStatus() const;
	// Notes the start's times; true once every picture shown is whole.
	bool NoteStartTimes();

	Engine &engine;
	Backend &backend;
	FrameLoopOptions options;
	InputScript script;
	Clock::time_point last, nextFrame;
	bool failedShot = false;
	bool firstShown = false;
};

} // namespace platform
