#pragma once

#include "platform/render/FrameLoop.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <string>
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

// The window-and-loop options every executable of the game shares (the game
// and the test scene), and the run that follows them: a window unless
// --headless, the frame loop, screenshots and scripted input.
class Launcher {
public:
	// Adds the options, each checked as the command line is read: a run that
	// could not keep what it was asked (a count that is not one, a screenshot
	// of a frame it never reaches, a font that is not there, a script line it
	// cannot play) is refused before it starts, with the reason. Takes the
	// app's parse-complete callback for the checks that look at two options.
	// The window's size and the font are the player's, in the app's first
	// group; the rest are for scripted runs and tests, under `scriptedGroup`.
	static void AddOptions(CLI::App &app, LaunchOptions &options,
		const std::string &scriptedGroup = "Scripted runs and tests");

	// A whole number from 0 up, for counts and seeds: CLI11 itself reads
	// "-5" into an unsigned option as a huge number.
	static CLI::Validator WholeNumber();

	// What the program does once the frames are over (save, write the
	// state), given the loop's exit status and giving the program's.
	using RunEnd = std::function<int(int status)>;

	// Runs the loaded engine until it quits, the window closes, the frames
	// run out or SIGINT or SIGTERM comes (see QuitSignals), then `end`; the
	// exit status (non-zero when a screenshot failed or the window could
	// not open, 130 and 143 after those signals). In a web page it never
	// returns: the page runs the frames, and then `end`.
	static int Run(Engine &engine, LaunchOptions options, const RunEnd &end = {});
};

} // namespace platform
