/*
 * Turns a scene's wish for a resolution into SDL calls on one shared window, and hands web
 * addresses to the system. The window pointer and the keep-size flag are file-wide state, set
 * through Attach and KeepSize and read by RequestResolution. A windowed request passes through
 * UsableArea and then FitInside before the window is resized; the other modes skip both.
 */
#include "platform/sdl/Display.h"

#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Borrowed, not owned: nothing here destroys it, so it must be set back to null before the window
// goes.
SDL_Window *attached = nullptr;
bool keepSize = false;

std::string Describe(Display::Size size)
{
	return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The room a window of the display can take, its frame left out.
Display::Size UsableArea(SDL_Window *window)
{
	int display = SDL_GetWindowDisplayIndex(window);
	SDL_Rect usable;
	// The empty size returned here makes FitInside hand back the wanted size unshrunk.
	if(display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
		return {};
	int top = 0, left = 0, bottom = 0, right = 0;
	if(SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
		top = left = bottom = right = 0;
	return {usable.w - left - right, usable.h - top - bottom};
}

} // namespace

void Display::Attach(SDL_Window *window)
{
	attached = window;
}

void Display::KeepSize(bool keep)
{
	keepSize = keep;
}

bool Display::OpenUrl(const std::string &url)
{
	if(url.empty()) {
		Log::Warning("No address to open.");
		return false;
	}
	if(SDL_OpenURL(url.c_str()) != 0) {
		Log::Warning("Cannot open " + url + " in the browser: " + SDL_GetError());
		return false;
	}
	return true;
}

Display::Size Display::FitInside(Size wanted, Size bounds)
{
	if(wanted.width <= 0 || wanted.height <= 0 || bounds.width <= 0 || bounds.height <= 0)
		return wanted;
	if(wanted.width <= bounds.width && wanted.height <= bounds.height)
		return wanted;
	// Whichever side is tighter sets the scale; the other follows, rounded down.
	auto width = static_cast<std::int64_t>(wanted.width), height = static_cast<std::int64_t>(wanted.height);
	// Cross-multiplied to compare the proportions without fractions, in 64 bits so that large
	// sides do not overflow. For 720x1280 inside 1920x1040, 748800 is not above 2457600, so the
	// height is tighter and the result is 585x1040. The floor of 1 keeps a very thin shape from
	// rounding to nothing.
	if(width * bounds.height > height * bounds.width)
		return {bounds.width, static_cast<int>(std::max<std::int64_t>(1, height * bounds.width / width))};
	return {static_cast<int>(std::max<std::int64_t>(1, width * bounds.height / height)), bounds.height};
}

bool Display::RequestResolution(int width, int height, FullScreenMode mode, int refreshRate)
{
	Size wanted{width, height};
	std::string asked = Describe(wanted) + (mode == FullScreenMode::Windowed ? " windowed" : " full screen");
	if(!attached) {
		Log::Warning("No window: the resolution " + asked + " is not applied.");
		return false;
	}
	if(width <= 0 || height <= 0) {
		Log::Warning("Refused the resolution " + asked + ".");
		return false;
	}
	switch(mode) {
	case FullScreenMode::Windowed: {
		// Full screen too is the player's to leave (F11), not a scene's.
		if(keepSize) {
			Log::Plain("The window keeps the size it was given; the resolution " + asked + " is not applied.");
			// Counts as success although nothing changed.
			return true;
		}
		// Full screen is left first, so that the size and position below apply to an ordinary
		// window.
		SDL_SetWindowFullscreen(attached, 0);
		Size fitted = FitInside(wanted, UsableArea(attached));
		if(fitted != wanted)
			Log::Plain("The resolution " + asked + " does not fit on the screen; the window opens at "
				+ Describe(fitted) + ".");
		SDL_SetWindowSize(attached, fitted.width, fitted.height);
		SDL_SetWindowPosition(attached, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
		return true;
	}
	case FullScreenMode::MaximizedWindow:
		SDL_SetWindowFullscreen(attached, 0);
		SDL_MaximizeWindow(attached);
		return true;
	case FullScreenMode::FullScreenWindow:
		if(SDL_SetWindowFullscreen(attached, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
			Log::Warning("Cannot switch to " + asked + ": " + SDL_GetError());
			return false;
		}
		return true;
	case FullScreenMode::ExclusiveFullScreen:
		// The one mode that goes on past the switch, as it needs a display mode first.
		break;
	}
	SDL_DisplayMode wantedMode{SDL_PIXELFORMAT_UNKNOWN, width, height, refreshRate, nullptr};
	SDL_DisplayMode closest;
	int display = SDL_GetWindowDisplayIndex(attached);
	if(display < 0 || !SDL_GetClosestDisplayMode(display, &wantedMode, &closest)) {
		Log::Warning("The display has no mode near " + asked + ": " + SDL_GetError());
		return false;
	}
	// The mode is set before the switch because SDL's exclusive full screen takes the window's
	// stored mode; if storing it fails, the switch is not tried.
	if(SDL_SetWindowDisplayMode(attached, &closest) != 0 || SDL_SetWindowFullscreen(attached, SDL_WINDOW_FULLSCREEN) != 0) {
		Log::Warning("Cannot switch to " + asked + ": " + SDL_GetError());
		return false;
	}
	return true;
}

} // namespace platform
