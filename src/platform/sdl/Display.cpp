#include "platform/sdl/Display.h"

#include "platform/Log.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_Window *attached = nullptr;

} // namespace

void Display::Attach(SDL_Window *window)
{
	attached = window;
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

bool Display::RequestResolution(int width, int height, bool fullScreen, int refreshRate)
{
	std::string asked = std::to_string(width) + "x" + std::to_string(height) + (fullScreen ? " full screen" : " windowed");
	if(!attached) {
		Log::Warning("No window: the resolution " + asked + " is not applied.");
		return false;
	}
	if(width <= 0 || height <= 0) {
		Log::Warning("Refused the resolution " + asked + ".");
		return false;
	}
	if(!fullScreen) {
		SDL_SetWindowFullscreen(attached, 0);
		SDL_SetWindowSize(attached, width, height);
		return true;
	}
	SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, refreshRate, nullptr};
	SDL_DisplayMode closest;
	int display = SDL_GetWindowDisplayIndex(attached);
	if(display < 0 || !SDL_GetClosestDisplayMode(display, &wanted, &closest)) {
		Log::Warning("The display has no mode near " + asked + ": " + SDL_GetError());
		return false;
	}
	if(SDL_SetWindowDisplayMode(attached, &closest) != 0 || SDL_SetWindowFullscreen(attached, SDL_WINDOW_FULLSCREEN) != 0) {
		Log::Warning("Cannot switch to " + asked + ": " + SDL_GetError());
		return false;
	}
	return true;
}

} // namespace platform
