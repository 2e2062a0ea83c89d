#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// The screen the game shows on, for the option screens: opening an address
// in the system's browser, and asking for a resolution. Without a window
// (headless, tests) a request is logged and refused.
class Display {
public:
	enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
	struct Size {
		int width = 0;
		int height = 0;
		friend bool operator==(const Size &, const Size &) = default;
	};

	// False (logged) when the address is empty or the system cannot open it.
	static bool OpenUrl(const std::string &url);
	// Asks for a window of width x height pixels in a full-screen mode; an
	// exclusive full screen takes the display mode closest to the size and
	// `refreshRate` (0: the display's own). A window that would not fit in
	// the display's usable area (a phone's portrait size on a desktop) is
	// shrunk to fit, keeping its proportions. The screen fills whatever
	// results. While the size is kept (KeepSize), a windowed request changes
	// nothing (not even a full screen the player chose), the others only the mode.
	static bool RequestResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);

	// The largest size of the proportions of `wanted` that fits inside
	// `bounds`; `wanted` itself when it fits already. Never below 1x1.
	static Size FitInside(Size wanted, Size bounds);

	// Set when the command line fixed the window's size, or the player placed
	// the window or chose full screen, which a scene's request must not undo.
	static void KeepSize(bool keep);

	// The window requests go to; set by the window backend while it lives.
	static void Attach(SDL_Window *window);
};

} // namespace platform
