// Checks pixels of a screenshot, for the end-to-end tests.
//
//     fb_png_probe FILE size W H
//     fb_png_probe FILE at X Y is|not RRGGBB [TOLERANCE]
//
// X and Y are reference pixels, placed in the picture the way the window
// scales its screen (720 wide in portrait, 1280 high in landscape). Exit status 0 when the check
// holds, 1 when not, 2 on bad use; a line says what was found.

#include "platform/render/Viewport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
	if(argc < 5) {
		std::fprintf(stderr, "usage: %s FILE size W H | FILE at X Y is|not RRGGBB [TOLERANCE]\n", argv[0]);
		return 2;
	}
	SDL_Surface *loaded = IMG_Load(argv[1]);
	if(!loaded) {
		std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
		return 2;
	}
	SDL_Surface *image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(loaded);
	std::string mode = argv[2];
	if(mode == "size") {
		int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
		bool ok = image->w == width && image->h == height;
		std::printf("%s: %dx%d, expected %dx%d\n", argv[1], image->w, image->h, width, height);
		return ok ? 0 : 1;
	}
	if(mode != "at" || argc < 7) {
		std::fprintf(stderr, "unknown check\n");
		return 2;
	}
	auto viewport = platform::Viewport::Fit(static_cast<float>(image->w), static_cast<float>(image->h));
	auto at = viewport.ToWindow(platform::Vector2{std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr)});
	int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
	if(x < 0 || y < 0 || x >= image->w || y >= image->h) {
		std::fprintf(stderr, "(%s, %s) is outside the picture\n", argv[3], argv[4]);
		return 2;
	}
	const auto *pixel = static_cast<const Uint8 *>(image->pixels) + y * image->pitch + x * 4;
	unsigned long want = std::strtoul(argv[6], nullptr, 16);
	int wantR = static_cast<int>((want >> 16) & 255), wantG = static_cast<int>((want >> 8) & 255),
		wantB = static_cast<int>(want & 255);
	int tolerance = argc > 7 ? std::atoi(argv[7]) : 12;
	bool close = std::abs(pixel[0] - wantR) <= tolerance && std::abs(pixel[1] - wantG) <= tolerance
		&& std::abs(pixel[2] - wantB) <= tolerance;
	bool ok = std::string(argv[5]) == "is" ? close : !close;
	std::printf("%s (%s, %s) -> pixel (%d, %d) is %02x%02x%02x; wanted %s %s: %s\n", argv[1], argv[3], argv[4], x, y,
		pixel[0], pixel[1], pixel[2], argv[5], argv[6], ok ? "ok" : "FAILED");
	SDL_FreeSurface(image);
	return ok ? 0 : 1;
}
