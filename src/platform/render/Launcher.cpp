/*
 * Turns a command line into a run: options are checked as they are parsed, a backend with or
 * without a window is chosen, and the frame loop takes over. AddOptions binds the options to
 * fields of the caller's LaunchOptions, which must therefore outlive the parse. Run works on its
 * own copy and parses the text forms again with the same functions the checks used, so both agree
 * on what is valid. What follows the last frame is gathered in one closure that native and page
 * runs share.
 */
#include "platform/render/Launcher.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/input/InputScript.h"
#include "platform/render/NullBackend.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebPage.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// A CLI11 validator returns an empty string to accept and a message to refuse. The whole input
// must be read, so "0.5s" fails, and the finite check is needed because from_chars also reads
// "inf" and "nan".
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

// Refuses an input that `parse` cannot read, saying what was wanted.
template <class Parse>
CLI::Validator Readable(Parse parse, std::string wanted, std::string name)
{
	// Only whether the parse succeeded counts here; the value is thrown away and Run parses the
	// text again.
	return CLI::Validator([parse, wanted](std::string &input) -> std::string {
		return parse(input) ? std::string() : "'" + input + "' is not " + wanted;
	}, std::move(name));
}

CLI::Validator ScreenshotSpec()
{
	return Readable(FrameLoop::ParseScreenshot, "FRAME:FILE.png (a frame from 1, a colon and a file)", "FRAME:FILE.png");
}

CLI::Validator UsableFont()
{
	// The reason FontLocator gives is placed right after the font's name, so it has to read as the
	// rest of that sentence.
	return CLI::Validator([](std::string &input) -> std::string {
		auto problem = FontLocator::Unusable(input);
		return problem ? "the font " + input + " " + *problem : std::string();
	}, "FONT");
}

CLI::Validator PlayableScript()
{
	// Loads the script only to collect its problems, and reports them together, one to a line, so
	// a player of scripts can mend them in one go. The frame loop loads the file again for the
	// run.
	return CLI::Validator([](std::string &input) -> std::string {
		std::string problems;
		InputScript script = InputScript::Load(input);
		for(const auto &problem : script.Problems())
			problems += (problems.empty() ? "" : "\n") + problem;
		return problems;
	}, "SCRIPT");
}

// Whole numbers from 0 to 16384 separated by `separator`, and nothing else.
std::optional<std::vector<int>> ParsePixelList(std::string_view text, char separator, std::size_t count)
{
	std::vector<int> numbers;
	const char *at = text.data(), *end = text.data() + text.size();
	while(numbers.size() < count) {
		// from_chars skips no spaces and leaves the number alone when it finds no digits, so a
		// missing number, as after the x in "720x", ends in the error branch.
		int number = -1;
		auto [stop, error] = std::from_chars(at, end, number);
		if(error != std::errc() || number < 0 || number > 16384)
			return std::nullopt;
		numbers.push_back(number);
		at = stop;
		// A separator is wanted only between numbers. With "720x1280" and a count of 2, the x is
		// stepped over after 720, and after 1280 the text must be at its end; "1,2,3,4," fails
		// there for its last comma.
		if(numbers.size() < count) {
			if(at == end || *at != separator)
				return std::nullopt;
			++at;
		}
	}
	if(at != end)
		return std::nullopt;
	return numbers;
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text)
{
	auto numbers = ParsePixelList(text, 'x', 2);
	// The shared list parser lets 0 through because an inset may be 0; a window side may not.
	if(!numbers || (*numbers)[0] == 0 || (*numbers)[1] == 0)
		return std::nullopt;
	return std::pair{(*numbers)[0], (*numbers)[1]};
}

std::optional<Insets> ParseSafeArea(std::string_view text)
{
	auto numbers = ParsePixelList(text, ',', 4);
	if(!numbers)
		return std::nullopt;
	// The order of the four numbers is that of the option's text: left, top, right, bottom.
	const auto &n = *numbers;
	return Insets{float(n[0]), float(n[1]), float(n[2]), float(n[3])};
}

CLI::Validator WindowSize()
{
	return Readable(ParseWindowSize, "WIDTHxHEIGHT in pixels (each from 1 to 16384)", "WxH");
}

CLI::Validator SafeArea()
{
	return Readable(ParseSafeArea, "LEFT,TOP,RIGHT,BOTTOM in pixels (each from 0 to 16384)", "L,T,R,B");
}

} // namespace

CLI::Validator Launcher::WholeNumber()
{
	return CLI::Validator([](std::string &input) -> std::string {
		std::uint64_t number = 0;
		// Reading into an unsigned type, from_chars takes no minus sign, so "-5" fails at its
		// first character, and a number too large for 64 bits gives a range error instead of
		// wrapping.
		auto [stop, error] = std::from_chars(input.data(), input.data() + input.size(), number);
		if(error == std::errc() && stop == input.data() + input.size())
			return {};
		return "'" + input + "' is not a whole number from 0 to 18446744073709551615";
	}, "N");
}

void Launcher::AddOptions(CLI::App &app, LaunchOptions &options, const std::string &scriptedGroup)
{
	// The option's pointer is kept for the callback below: windowSize starts with a default, so
	// its text alone cannot tell whether a size was asked for.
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
	// Runs once parsing is complete, so the order of the options on the command line does not
	// matter. It holds a reference to the options, which must still exist then.
	app.parse_complete_callback([&options, window] {
		options.windowSizeGiven = window->count() > 0;
		for(const auto &argument : options.screenshots) {
			if(options.headless)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' needs the window, and --headless has none");
			auto shot = FrameLoop::ParseScreenshot(argument);
			// With --frames 10, a shot of frame 10 passes and one of frame 12 is refused. A limit
			// of 0 means no last frame, so any frame is allowed.
			if(shot && options.loop.frames != 0 && shot->first > options.loop.frames)
				throw CLI::ValidationError("--screenshot", "'" + argument + "' is of frame "
					+ std::to_string(shot->first) + ", after the last frame of the run (--frames "
					+ std::to_string(options.loop.frames) + "), so it would never be taken");
		}
	});
}

int Launcher::Run(Engine &engine, LaunchOptions options, const RunEnd &end)
{
	// Screenshots stay text until here; the options are a copy, so the caller's list of parsed
	// shots is not touched.
	for(const auto &argument : options.screenshots)
		if(auto shot = FrameLoop::ParseScreenshot(argument))
			options.loop.screenshots.push_back(*shot);
	// 0 stands for an option not given and leaves the loop's optional empty, which means real
	// time.
	if(options.fixedDelta > 0)
		options.loop.fixedDelta = options.fixedDelta;

	// Watched from before the window opens, so that SDL does not take the
	// signals for itself; a signal ends the run as the frame ends.
	QuitSignals signals;
	// The loop returns only when the run is over, so a backend on the stack lives long enough.
	// Without an `end`, the loop's status is the program's.
	if(options.headless) {
		NullBackend backend;
		Log::Plain("Running without a window.");
		int status = FrameLoop::Run(engine, backend, options.loop);
		return end ? end(status) : status;
	}
	SdlBackendOptions window;
	window.assetsFolder = options.assetsFolder;
	window.fontFile = options.fontFile;
	window.iconFile = options.iconFile;
	// Both were checked as the command line was read.
	if(auto size = ParseWindowSize(options.windowSize))
		std::tie(window.width, window.height) = *size;
	// Set only when the option has text; otherwise the backend's own default for the field stands.
	if(!options.safeArea.empty())
		window.safeArea = ParseSafeArea(options.safeArea);
	auto backend = std::make_shared<SdlBackend>(window);
	// This returns before any frame has run, and `end` is not called.
	if(!backend->Ready()) {
		Log::Error("No window could be opened; use --headless to run without one.");
		return 2;
	}
	// A window the player placed (or put in full screen) in a run before
	// opens so again, and the scenes' requests for a resolution keep it; a
	// size on the command line wins, and leaves the settings alone. A page's
	// window always has the page's size (the backend follows it).
	bool placed = !options.windowSizeGiven && !WebPage::InPage && backend->RestorePlace(engine.Settings());
	// When a size was given or a page holds the window, the condition above stops early and
	// RestorePlace is not even called.
	Display::KeepSize(options.windowSizeGiven || WebPage::InPage || placed);
	// Owns what the frames draw with: in a page they run once this call is
	// long gone (see WebPage::RunFrames).
	const bool rememberPlace = !options.windowSizeGiven && !WebPage::InPage;
	// The closure holds a share of the backend, so the backend lives as long as a copy of the
	// closure does. The window's place goes into the settings before `end` runs, so an `end` that
	// saves the settings saves the new place too.
	auto finish = [&engine, backend, end, rememberPlace](int status) {
		if(rememberPlace)
			backend->RememberPlace(engine.Settings());
		Log::Plain("Frames run " + std::to_string(engine.FrameCount()) + ", drawn "
			+ std::to_string(backend->DrawnFrames()) + " (the rest showed nothing new).");
		return end ? end(status) : status;
	};
	if constexpr(WebPage::InPage) {
		// The page's callback keeps a copy of `finish`, and with it the backend that is passed
		// here only by reference.
		FrameLoop::RunInPage(engine, *backend, options.loop, finish);
		return 0;
	}
	return finish(FrameLoop::Run(engine, *backend, options.loop));
}

} // namespace platform
