#pragma once

#include <optional>
#include <vector>

struct SDL_Window;

namespace platform {

class Settings;

// Where the window was left, kept in the stored settings between runs:
// full screen or not, and the position and size of the window when it was
// last windowed (not maximised), so the next run opens as the player left it.
class WindowPlacement {
public:
	struct Place {
		int x = 0;
		int y = 0;
		int width = 0;
		int height = 0;
		friend bool operator==(const Place &, const Place &) = default;
	};

	explicit WindowPlacement(Settings &settings);

	bool FullScreen() const;
	void SetFullScreen(bool fullScreen);
	// None until a run has ended windowed.
	std::optional<Place> Windowed() const;
	void SetWindowed(const Place &place);

	// A remembered place brought onto today's screens: no smaller than
	// `minimum`, no larger than the display it is on, and moved onto the
	// first display when no display holds its title bar any more (a monitor
	// taken away). `displays` are the usable areas.
	static Place OntoScreens(Place place, const std::vector<Place> &displays, int minimumWidth, int minimumHeight);

	// Puts the window where the settings say; true when they said anything.
	bool Restore(SDL_Window *window) const;
	// Notes the window's place while it is windowed and not maximised.
	void Remember(SDL_Window *window);

private:
	Settings &settings;
};

} // namespace platform
