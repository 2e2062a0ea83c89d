#include "platform/render/Launcher.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/input/InputScript.h"
#include "platform/render/NullBackend.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

namespace platform {
namespace {

CLI::Validator PositiveSeconds()
{
	return CLI::Validator([](std::string &input) -> std::string {
		float seconds = 0;
		auto [stop, error] = std::from_chars(input.data(), input.data() + input.size(), seconds);
		if(error == std::errc() && stop == input.data() + input.size() && std::isfinite(seconds) && seconds > 0)
			return {};
		return "'" + input + "' is not a number of seconds above 0";
	}, "SECONDS");
}

CLI::Validator ScreenshotSpec()
{
	return CLI::Validator([](std::string &input) -> std::string {
		if(FrameLoop::ParseScreenshot(input))
			return {};
		return "'" + input + "' is not FRAME:FILE.png (a frame from 1, a colon and a file)";
	}, "FRAME:FILE.png");
}

CLI::Validator UsableFont()
{
	return CLI::Validator([](std::string &input) -> std::string {
		auto problem = FontLocator::Unusable(input);
		return problem ? "the font " + input + " " + *problem : std::string();
	}, "FONT");
}

CLI::Validator PlayableScript()
{
	return CLI::Validator([](std::string &input) -> std::string {
		std::string problems;
		InputScript script = InputScript::Load(input);
		for(const auto &problem : script.Problems())
			problems += (problems.empty() ? "" : "\n") + problem;
		return problems;
	}, "SCRIPT");
}

} // namespace

CLI::Validator Launcher::WholeNumber()
{
	return CLI::Validator([](std::string &input) -> std::string {
		std::uint64_t number = 0;
		auto [stop, error] = std::from_chars(input.data(), input.data() + input.size(), number);
		if(error == std::errc() && stop == input.data() + input.size())
			return {};
		return "'" + input + "' is not a whole number from 0 to 18446744073709551615";
	}, "N");
}

void Launcher::AddOptions(CLI::App &app, LaunchOptions &options)
{
	app.add_flag("--headless", options.headless, "No window: the same frames run and nothing is drawn");
	app.add_option("--frames", options.loop.frames, "Stop after this many frames (0: run until closed)")
		->check(WholeNumber());
	app.add_flag("--fast", options.loop.fast, "Run frames back to back instead of at 60 per second");
	app.add_option("--fixed-dt", options.fixedDelta, "Every frame lasts this many seconds, for repeatable runs")
		->check(PositiveSeconds());
	app.add_option("--input-script", options.loop.inputScript,
		"Touches and releases at set frames or times (reference pixels: the screen is 720 wide in portrait, "
		"1280 high in landscape)")->check(PlayableScript());
	app.add_option("--screenshot", options.screenshots, "FRAME:FILE.png: write what the window shows after that "
		"frame (may repeat; needs the window)")->check(ScreenshotSpec());
	app.add_option("--font", options.fontFile, "Font file for texts (default: FIVEBANNERS_FONT, then DejaVu Sans)")
		->envname("FIVEBANNERS_FONT")->check(UsableFont());
	app.add_option("--assets", options.assetsFolder, "Folder of the game's pictures");
	app.add_option("--window", options.windowSize, "Window size in pixels, WIDTHxHEIGHT (default 720x1280)");
	app.add_option("--safe-area", options.safeArea, "LEFT,TOP,RIGHT,BOTTOM: window pixels that a phone's notch "
		"and bars would cover, instead of what the system reports (for tests)");
	app.parse_complete_callback([&options] {
		for(const auto &argument : options.screenshots) {
			if(options.headless)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' needs the window, and --headless has none");
			auto shot = FrameLoop::ParseScreenshot(argument);
			if(shot && options.loop.frames != 0 && shot->first > options.loop.frames)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' is of frame "
					+ std::to_string(shot->first) + ", after the last frame of the run (--frames "
					+ std::to_string(options.loop.frames) + "), so it would never be taken");
		}
	});
}

int Launcher::Run(Engine &engine, LaunchOptions options)
{
	for(const auto &argument : options.screenshots)
		if(auto shot = FrameLoop::ParseScreenshot(argument))
			options.loop.screenshots.push_back(*shot);
	if(options.fixedDelta > 0)
		options.loop.fixedDelta = options.fixedDelta;

	// Watched from before the window opens, so that SDL does not take the
	// signals for itself; a signal ends the run as the frame ends.
	QuitSignals signals;
	if(options.headless) {
		NullBackend backend;
		Log::Plain("Running without a window.");
		return FrameLoop::Run(engine, backend, options.loop);
	}
	SdlBackendOptions window;
	window.assetsFolder = options.assetsFolder;
	window.fontFile = options.fontFile;
	int width = 0, height = 0;
	char by = 0;
	std::istringstream size(options.windowSize);
	if(size >> width >> by >> height && by == 'x' && width > 0 && height > 0) {
		window.width = width;
		window.height = height;
	}
	else
		Log::Warning("'" + options.windowSize + "' is not WIDTHxHEIGHT; the window opens at 720x1280.");
	if(!options.safeArea.empty()) {
		Insets insets;
		char comma1 = 0, comma2 = 0, comma3 = 0;
		std::istringstream given(options.safeArea);
		if(given >> insets.left >> comma1 >> insets.top >> comma2 >> insets.right >> comma3 >> insets.bottom
			&& comma1 == ',' && comma2 == ',' && comma3 == ',' && insets.left >= 0 && insets.top >= 0
			&& insets.right >= 0 && insets.bottom >= 0)
			window.safeArea = insets;
		else
			Log::Warning("'" + options.safeArea + "' is not LEFT,TOP,RIGHT,BOTTOM in pixels; the system's safe area is used.");
	}
	SdlBackend backend(window);
	if(!backend.Ready()) {
		Log::Error("No window could be opened; use --headless to run without one.");
		return 2;
	}
	int status = FrameLoop::Run(engine, backend, options.loop);
	Log::Plain("Frames run " + std::to_string(engine.FrameCount()) + ", drawn " + std::to_string(backend.DrawnFrames())
		+ " (the rest showed nothing new).");
	return status;
}

} // namespace platform
