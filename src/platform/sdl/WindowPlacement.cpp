/*
 * Saves the window's place and full-screen state as settings, and applies them to a window again.
 * Remember stores the frame's position with the size of the window's inner area; Restore reads
 * them back through Windowed and fits them to the displays with OntoScreens. The full-screen flag
 * is separate: SetFullScreen writes it, and Remember leaves it alone.
 */
#include "platform/sdl/WindowPlacement.h"

#include "platform/Log.h"
#include "platform/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr const char *fullScreenKey = "window.fullScreen";
constexpr const char *xKey = "window.x";
constexpr const char *yKey = "window.y";
constexpr const char *widthKey = "window.width";
constexpr const char *heightKey = "window.height";

// The height of a title bar, roughly: what must stay on a display for the
// window to be dragged back.
constexpr int grip = 32;

// The right and bottom edges are outside, so of two displays 1920 wide side by side, x 1920
// belongs to the second only.
bool Holds(const WindowPlacement::Place &display, int x, int y)
{
	return x >= display.x && x < display.x + display.width && y >= display.y && y < display.y + display.height;
}

// A display whose bounds cannot be read is left out, so the list may be empty.
std::vector<WindowPlacement::Place> UsableDisplays()
{
	std::vector<WindowPlacement::Place> displays;
	for(int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
		SDL_Rect usable;
		if(SDL_GetDisplayUsableBounds(index, &usable) == 0)
			displays.push_back({usable.x, usable.y, usable.w, usable.h});
	}
	return displays;
}

} // namespace

WindowPlacement::WindowPlacement(Settings &settings) : settings(settings)
{
}

bool WindowPlacement::FullScreen() const
{
	return settings.GetFloat(fullScreenKey, 0) != 0;
}

void WindowPlacement::SetFullScreen(bool fullScreen)
{
	settings.SetFloat(fullScreenKey, fullScreen ? 1.0f : 0.0f);
}

std::optional<WindowPlacement::Place> WindowPlacement::Windowed() const
{
	float width = settings.GetFloat(widthKey, 0), height = settings.GetFloat(heightKey, 0);
	// A size never stored reads as 0 and is refused here. Written as a negated test, it also
	// refuses NaN, for which each comparison is false.
	if(!(width >= 1 && height >= 1 && width <= 16384 && height <= 16384))
		return std::nullopt;
	float x = settings.GetFloat(xKey, 0), y = settings.GetFloat(yKey, 0);
	// Negative positions are valid, as a display may lie left of or above the main one. The limit
	// keeps the conversion to int in range.
	if(!(std::abs(x) <= 65536 && std::abs(y) <= 65536))
		return std::nullopt;
	return Place{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

// Whole pixels up to 16777216 are exact in a float, so nothing is lost in storing them this way.
void WindowPlacement::SetWindowed(const Place &place)
{
	settings.SetFloat(xKey, static_cast<float>(place.x));
	settings.SetFloat(yKey, static_cast<float>(place.y));
	settings.SetFloat(widthKey, static_cast<float>(place.width));
	settings.SetFloat(heightKey, static_cast<float>(place.height));
}

WindowPlacement::Place WindowPlacement::OntoScreens(Place place, const std::vector<Place> &displays, int minimumWidth,
	int minimumHeight)
{
	// The minimum is applied first because the width decides where the middle of the title bar
	// lies.
	place.width = std::max(place.width, minimumWidth);
	place.height = std::max(place.height, minimumHeight);
	if(displays.empty())
		return place;
	// The display that holds the middle of its title bar, else the first.
	auto home = std::find_if(displays.begin(), displays.end(),
		[&](const Place &display) { return Holds(display, place.x + place.width / 2, place.y + grip / 2); });
	const Place &display = home != displays.end() ? *home : displays.front();
	// Where the display is smaller than the minimum, the minimum wins: 800 wide with a minimum of
	// 960 gives 960.
	place.width = std::min(place.width, std::max(display.width, minimumWidth));
	place.height = std::min(place.height, std::max(display.height, minimumHeight));
	// A 1000x700 window at 2500,100 with only a 1920x1040 display at 0,0 has its title bar's
	// middle at 3000,116, on no display, and is centred at 460,170. A window still on a display
	// keeps its position.
	if(home == displays.end()) {
		place.x = display.x + (display.width - place.width) / 2;
		place.y = display.y + (display.height - place.height) / 2;
	}
	return place;
}

bool WindowPlacement::Restore(SDL_Window *window) const
{
	auto windowed = Windowed();
	if(windowed) {
		int minimumWidth = 0, minimumHeight = 0;
		// Reads 0 where no minimum was set, so the minimum size has to be given to the window
		// before Restore.
		SDL_GetWindowMinimumSize(window, &minimumWidth, &minimumHeight);
		Place place = OntoScreens(*windowed, UsableDisplays(), minimumWidth, minimumHeight);
		SDL_SetWindowSize(window, place.width, place.height);
		SDL_SetWindowPosition(window, place.x, place.y);
		Log::Plain("The window opens at " + std::to_string(place.width) + "x" + std::to_string(place.height) + " at "
			+ std::to_string(place.x) + "," + std::to_string(place.y) + ", where the last run left it.");
	}
	// Comes after the windowed place, so that leaving full screen has that place to return to.
	if(FullScreen()) {
		if(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
			Log::Plain("The window opens in full screen, as the last run left it (F11 or Alt+Enter leaves it).");
		else
			Log::Warning(std::string("Cannot open in full screen: ") + SDL_GetError());
	}
	// A failed switch to full screen still counts, since the settings did ask for it.
	return windowed || FullScreen();
}

void WindowPlacement::Remember(SDL_Window *window)
{
	if(SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
		return;
	Place place;
	SDL_GetWindowPosition(window, &place.x, &place.y);
	SDL_GetWindowSize(window, &place.width, &place.height);
	// A window manager puts the frame where the window is asked to be, and
	// its title bar and borders push the window's own area in: the place
	// kept is the frame's, or each run would open a title bar lower.
	int top = 0, left = 0;
	// With a left border of 8 and a top of 31, a window at 108,131 is kept as 100,100. Where the
	// borders cannot be read, the position stays as reported.
	if(SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
		place.x -= left;
		place.y -= top;
	}
	// Settings are written only when the place changed; with none stored yet the comparison also
	// differs, so the first place is saved.
	if(Windowed() != place)
		SetWindowed(place);
}

} // namespace platform
