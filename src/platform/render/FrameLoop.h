#pragma once

#include <cstdint>
#include <filesystem>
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
};

// The program's main loop: events, scripted input, one engine frame, the
// frame shown, screenshots, then a wait until the next frame is due (so an
// idle game sleeps instead of spinning). Frames are capped at maxFrameRate;
// a real-time frame never counts for more than 0.1 s, so a stall (a
// debugger, a dragged window) does not jump the day clock. A signal noted by
// QuitSignals ends the run at the end of its frame, with the signal's status.
class FrameLoop {
public:
	// Parses "FRAME:FILE.png"; none when malformed.
	static std::optional<std::pair<std::uint64_t, std::filesystem::path>> ParseScreenshot(const std::string &argument);

	// The lines of the input script it cannot play are logged and left out.
	static int Run(Engine &engine, Backend &backend, const FrameLoopOptions &options);
};

} // namespace platform
