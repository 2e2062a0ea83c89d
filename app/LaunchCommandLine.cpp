/*
 * Declares the launch options on a CLI11 app and ties each one to a field of the caller's
 * `LaunchOptions`. Validators built in the anonymous namespace judge one argument at a time while
 * the command line is parsed; each returns an empty string to accept the text, or the message that
 * refuses it. Once parsing is complete, a callback compares options with one another, which no
 * single validator can do. It reads the fields through references, so the options object has to
 * outlive the parse.
 */
#include "LaunchCommandLine.h"

#include "platform/input/InputScript.h"
#include "platform/render/FrameLoop.h"
#include "platform/sdl/FontLocator.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

CLI::Validator PositiveSeconds()
{
	return CLI::Validator([](std::string &input) -> std::string {
		float seconds = 0;
		auto [stop, error] = std::from_chars(input.data(), input.data() + input.size(), seconds);
		// `from_chars` stops at the first character it cannot use, so the end check is what
		// refuses "0.5s". It also reads "inf" and "nan" as valid floats, hence the finite check.
		if(error == std::errc() && stop == input.data() + input.size() && std::isfinite(seconds) && seconds > 0)
			return {};
		return "'" + input + "' is not a number of seconds above 0";
	}, "SECONDS");
}

// Refuses an input that `parse` cannot read, saying what was wanted.
template <class Parse>
CLI::Validator Readable(Parse parse, std::string wanted, std::string name)
{
	// The parsed value is used only as a yes or no and then dropped: the option keeps its text,
	// and whoever needs the value parses it again. Both captures are copies because the validator
	// outlives this call.
	return CLI::Validator([parse, wanted](std::string &input) -> std::string {
		return parse(input) ? std::string() : "'" + input + "' is not " + wanted;
	}, std::move(name));
}

CLI::Validator ScreenshotSpec()
{
	return Readable(platform::FrameLoop::ParseScreenshot, "FRAME:FILE.png (a frame from 1, a colon and a file)",
		"FRAME:FILE.png");
}

CLI::Validator UsableFont()
{
	return CLI::Validator([](std::string &input) -> std::string {
		auto problem = platform::FontLocator::Unusable(input);
		return problem ? "the font " + input + " " + *problem : std::string();
	}, "FONT");
}

CLI::Validator PlayableScript()
{
	return CLI::Validator([](std::string &input) -> std::string {
		std::string problems;
		// The script is loaded here only to collect its problems, which are joined one per line so
		// that a single run reports them all.
		platform::InputScript script = platform::InputScript::Load(input);
		for(const auto &problem : script.Problems())
			problems += (problems.empty() ? "" : "\n") + problem;
		return problems;
	}, "SCRIPT");
}

CLI::Validator WindowSize()
{
	return Readable(platform::Launcher::ParseWindowSize, "WIDTHxHEIGHT in pixels (each from 1 to 16384)",
		"WxH");
}

CLI::Validator SafeArea()
{
	return Readable(platform::Launcher::ParseSafeArea, "LEFT,TOP,RIGHT,BOTTOM in pixels (each from 0 to 16384)",
		"L,T,R,B");
}

} // namespace

CLI::Validator LaunchCommandLine::WholeNumber()
{
	return CLI::Validator([](std::string &input) -> std::string {
		std::uint64_t number = 0;
		auto [stop, error] = std::from_chars(input.data(), input.data() + input.size(), number);
		// For an unsigned type `from_chars` takes no minus sign, so "-5" fails at once;
		// 18446744073709551616 fails as out of range, and "12x" because the reading stops before
		// the end.
		if(error == std::errc() && stop == input.data() + input.size())
			return {};
		return "'" + input + "' is not a whole number from 0 to 18446744073709551615";
	}, "N");
}

void LaunchCommandLine::AddOptions(CLI::App &app, platform::LaunchOptions &options, const std::string &scriptedGroup)
{
	auto *window = app.add_option("--window", options.windowSize, "Window size in pixels, WIDTHxHEIGHT (default "
		"720x1280, shrunk to fit the screen); the scenes keep it")->check(WindowSize());
	app.add_option("--font", options.fontFile, "Font file for texts (default: FIVEBANNERS_FONT, then DejaVu Sans)")
		->envname("FIVEBANNERS_FONT")->check(UsableFont());

	app.add_flag("--headless", options.headless, "No window: the same frames run and nothing is drawn")
		->group(scriptedGroup);
	app.add_option("--frames", options.loop.frames, "Stop after this many frames (0: run until closed)")
		->check(WholeNumber())->group(scriptedGroup);
	app.add_flag("--fast", options.loop.fast, "Run frames back to back instead of at 60 per second")
		->group(scriptedGroup);
	app.add_option("--fixed-dt", options.fixedDelta, "Every frame lasts this many seconds, for repeatable runs")
		->check(PositiveSeconds())->group(scriptedGroup);
	app.add_option("--input-script", options.loop.inputScript,
		"Touches and releases at set frames or times (reference pixels: the screen is 720 wide in portrait, "
		"1280 high in landscape)")->check(PlayableScript())->group(scriptedGroup);
	app.add_option("--screenshot", options.screenshots, "FRAME:FILE.png: write what the window shows after that "
		"frame (may repeat; needs the window)")->check(ScreenshotSpec())->group(scriptedGroup);
	app.add_option("--start-times", options.loop.startTimes, "Write the time (CLOCK_MONOTONIC seconds) of the first "
		"frame shown and of the first with every picture whole to this file, and stop at the latter (for measuring "
		"the start)")->group(scriptedGroup);
	app.add_option("--assets", options.assetsFolder, "Folder of the game's pictures")->group(scriptedGroup);
	app.add_option("--safe-area", options.safeArea, "LEFT,TOP,RIGHT,BOTTOM: window pixels that a phone's notch "
		"and bars would cover, instead of what the system reports (for tests)")->check(SafeArea())
		->group(scriptedGroup);
	app.parse_complete_callback([&options, window] {
		// The count tells a size that was typed from the default, even when both are the same.
		options.windowSizeGiven = window->count() > 0;
		for(const auto &argument : options.screenshots) {
			if(options.headless)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' needs the window, and --headless has none");
			auto shot = platform::FrameLoop::ParseScreenshot(argument);
			// Zero frames means no last frame, so nothing can come too late. With `--frames 60`,
			// "60:a.png" passes and "61:a.png" is refused.
			if(shot && options.loop.frames != 0 && shot->first > options.loop.frames)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' is of frame "
					+ std::to_string(shot->first) + ", after the last frame of the run (--frames "
					+ std::to_string(options.loop.frames) + "), so it would never be taken");
		}
	});
}
