#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// The screen the game shows on, for the option screens: opening an address
// in the system's browser, and asking for a resolution. Without a window
// (headless, tests) a request is logged and refused.
class Display {
public:
	// False (logged) when the address is empty or the system cannot open it.
	static bool OpenUrl(const std::string &url);
	// Asks for a window of width x height pixels, full screen or not; a full
	// screen takes the display mode closest to the size and `refreshRate`
	// (0: the display's own). The screen fills whatever results.
	static bool RequestResolution(int width, int height, bool fullScreen, int refreshRate = 0);

	// The window requests go to; set by the window backend while it lives.
	static void Attach(SDL_Window *window);
};

} // namespace platform
