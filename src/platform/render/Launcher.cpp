#include "platform/render/Launcher.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/NullBackend.h"
#include "platform/sdl/SdlBackend.h"

#include <memory>
#include <sstream>

namespace platform {

int Launcher::Run(Engine &engine, LaunchOptions options)
{
	for(const auto &argument : options.screenshots)
		if(auto shot = FrameLoop::ParseScreenshot(argument))
			options.loop.screenshots.push_back(*shot);
	if(options.fixedDelta > 0)
		options.loop.fixedDelta = options.fixedDelta;

	if(options.headless) {
		NullBackend backend;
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
