#pragma once

#include "platform/render/FrameLoop.h"
#include "platform/render/Viewport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Engine;

struct LaunchOptions {
	bool headless = false;
	FrameLoopOptions loop;
	std::vector<std::string> screenshots; // FRAME:FILE.png, parsed by Run
	std::filesystem::path assetsFolder;
	std::filesystem::path fontFile;
	std::filesystem::path iconFile; // the window's icon, an SVG picture
	std::string windowSize = "720x1280";
	bool windowSizeGiven = false; // --window was on the command line: the scenes keep its size
	std::string safeArea; // LEFT,TOP,RIGHT,BOTTOM window pixels; empty: what the system says
	float fixedDelta = 0;
};

// The run every executable of the game shares (the game and the test scene):
// a window unless headless, the frame loop, screenshots and scripted input.
// The program fills its options from its command line (app/LaunchCommandLine).
class Launcher {
public:
	// What the program does once the frames are over (save, write the
	// state), given the loop's exit status and giving the program's.
	using RunEnd = std::function<int(int status)>;

	// Runs the loaded engine until it quits, the window closes, the frames
	// run out or SIGINT or SIGTERM comes (see QuitSignals), then `end`; the
	// exit status (non-zero when a screenshot failed or the window could
	// not open, 130 and 143 after those signals). In a web page it never
	// returns: the page runs the frames, and then `end`.
	static int Run(Engine &engine, LaunchOptions options, const RunEnd &end = {});

	// WIDTHxHEIGHT and LEFT,TOP,RIGHT,BOTTOM in whole pixels up to 16384 (a
	// size of at least 1); none when the text is not one.
	static std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
	static std::optional<Insets> ParseSafeArea(std::string_view text);
};

} // namespace platform
