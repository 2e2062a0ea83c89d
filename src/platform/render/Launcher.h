#pragma once

#include "platform/render/FrameLoop.h"

#include <CLI/CLI.hpp>

#include <filesystem>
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
	std::string windowSize = "720x1280";
	std::string safeArea; // LEFT,TOP,RIGHT,BOTTOM window pixels; empty: what the system says
	float fixedDelta = 0;
};

// The window-and-loop options every executable of the game shares (the game
// and the test scene), and the run that follows them: a window unless
// --headless, the frame loop, screenshots and scripted input.
class Launcher {
public:
	static void AddOptions(CLI::App &app, LaunchOptions &options)
	{
		app.add_flag("--headless", options.headless, "No window: the same frames run and nothing is drawn");
		app.add_option("--frames", options.loop.frames, "Stop after this many frames (0: run until closed)");
		app.add_flag("--fast", options.loop.fast, "Run frames back to back instead of at 60 per second");
		app.add_option("--fixed-dt", options.fixedDelta, "Every frame lasts this many seconds, for repeatable runs")
			->check(CLI::PositiveNumber);
		app.add_option("--input-script", options.loop.inputScript,
			"Touches and releases at set frames or times (reference pixels: the screen is 720 wide in portrait, "
			"1280 high in landscape)")->check(CLI::ExistingFile);
		app.add_option("--screenshot", options.screenshots, "FRAME:FILE.png: write what the window shows after that "
			"frame (may repeat; needs the window)");
		app.add_option("--font", options.fontFile, "Font file for texts (default: FIVEBANNERS_FONT, then DejaVu Sans)");
		app.add_option("--assets", options.assetsFolder, "Folder of the game's pictures");
		app.add_option("--window", options.windowSize, "Window size in pixels, WIDTHxHEIGHT (default 720x1280)");
		app.add_option("--safe-area", options.safeArea, "LEFT,TOP,RIGHT,BOTTOM: window pixels that a phone's notch "
			"and bars would cover, instead of what the system reports (for tests)");
	}

	// Runs the loaded engine until it quits, the window closes or the frames
	// run out; the exit status (non-zero when a screenshot failed or the window
	// could not open).
	static int Run(Engine &engine, LaunchOptions options);
};

} // namespace platform
