#include "platform/sdl/Launcher.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/render/NullBackend.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebPage.h"

#include <charconv>
#include <memory>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// Whole numbers from 0 to 16384 separated by `separator`, and nothing else.
std::optional<std::vector<int>> ParsePixelList(std::string_view text, char separator, std::size_t count)
{
	std::vector<int> numbers;
	const char *at = text.data(), *end = text.data() + text.size();
	while(numbers.size() < count) {
		int number = -1;
		auto [stop, error] = std::from_chars(at, end, number);
		if(error != std::errc() || number < 0 || number > 16384)
			return std::nullopt;
		numbers.push_back(number);
		at = stop;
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

} // namespace

std::optional<std::pair<int, int>> Launcher::ParseWindowSize(std::string_view text)
{
	auto numbers = ParsePixelList(text, 'x', 2);
	if(!numbers || (*numbers)[0] == 0 || (*numbers)[1] == 0)
		return std::nullopt;
	return std::pair{(*numbers)[0], (*numbers)[1]};
}

std::optional<Insets> Launcher::ParseSafeArea(std::string_view text)
{
	auto numbers = ParsePixelList(text, ',', 4);
	if(!numbers)
		return std::nullopt;
	const auto &n = *numbers;
	return Insets{float(n[0]), float(n[1]), float(n[2]), float(n[3])};
}

int Launcher::Run(Engine &engine, LaunchOptions options, const RunEnd &end)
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
	if(!options.safeArea.empty())
		window.safeArea = ParseSafeArea(options.safeArea);
	auto backend = std::make_shared<SdlBackend>(window);
	if(!backend->Ready()) {
		Log::Error("No window could be opened; use --headless to run without one.");
		return 2;
	}
	// A window the player placed (or put in full screen) in a run before
	// opens so again, and the scenes' requests for a resolution keep it; a
	// size on the command line wins, and leaves the settings alone. A page's
	// window always has the page's size (the backend follows it).
	bool placed = !options.windowSizeGiven && !WebPage::InPage && backend->RestorePlace(engine.Settings());
	Display::KeepSize(options.windowSizeGiven || WebPage::InPage || placed);
	// Owns what the frames draw with: in a page they run once this call is
	// long gone (see WebPage::RunFrames).
	const bool rememberPlace = !options.windowSizeGiven && !WebPage::InPage;
	auto finish = [&engine, backend, end, rememberPlace](int status) {
		if(rememberPlace)
			backend->RememberPlace(engine.Settings());
		Log::Plain("Frames run " + std::to_string(engine.FrameCount()) + ", drawn "
			+ std::to_string(backend->DrawnFrames()) + " (the rest showed nothing new).");
		return end ? end(status) : status;
	};
	if constexpr(WebPage::InPage) {
		FrameLoop::RunInPage(engine, *backend, options.loop, finish);
		return 0;
	}
	return finish(FrameLoop::Run(engine, *backend, options.loop));
}

} // namespace platform
