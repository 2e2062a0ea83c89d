// Checks pixels of a screenshot, for the end-to-end tests.
//
//     fb_png_probe FILE size W H
//     fb_png_probe FILE at X Y is|not RRGGBB [TOLERANCE]
//     fb_png_probe FILE contrast X Y W H RRGGBB MINIMUM
//
// The contrast check finds the text of colour RRGGBB in the box of W x H
// centred on (X, Y) and measures it against what lies 3 pixels around its
// glyphs (the outline, a plate, or the bare map): the ratio of relative
// luminances, as the accessibility guidelines define it, must reach MINIMUM.
//
// X and Y are reference pixels, placed in the picture the way the window
// scales its screen (720 wide in portrait, 1280 high in landscape). Exit status 0 when the check
// holds, 1 when not, 2 on bad use; a line says what was found.

#include "platform/render/Viewport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double Linear(int channel)
{
	double c = channel / 255.0;
	return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Uint8 *pixel)
{
	return 0.2126 * Linear(pixel[0]) + 0.7152 * Linear(pixel[1]) + 0.0722 * Linear(pixel[2]);
}

int Contrast(SDL_Surface *image, char **argv)
{
	auto viewport = platform::Viewport::Fit(static_cast<float>(image->w), static_cast<float>(image->h));
	auto centre = viewport.ToWindow(platform::Vector2{std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr)});
	auto box = viewport.ToWindow(platform::Vector2{std::strtof(argv[5], nullptr), std::strtof(argv[6], nullptr)});
	unsigned long want = std::strtoul(argv[7], nullptr, 16);
	int wanted[3] = {static_cast<int>((want >> 16) & 255), static_cast<int>((want >> 8) & 255), static_cast<int>(want & 255)};
	double minimum = std::strtod(argv[8], nullptr);
	auto pixelAt = [&](int x, int y) -> const Uint8 * {
		if(x < 0 || y < 0 || x >= image->w || y >= image->h)
			return nullptr;
		return static_cast<const Uint8 *>(image->pixels) + y * image->pitch + x * 4;
	};
	auto isText = [&](const Uint8 *pixel) {
		return pixel && std::abs(pixel[0] - wanted[0]) <= 30 && std::abs(pixel[1] - wanted[1]) <= 30
			&& std::abs(pixel[2] - wanted[2]) <= 30;
	};
	int x0 = static_cast<int>(centre.x - box.x / 2), y0 = static_cast<int>(centre.y - box.y / 2);
	int textPixels = 0, around = 0;
	double text = 0, surround = 0;
	const int reach = std::max(2, static_cast<int>(std::lround(3 * viewport.scale)));
	for(int y = y0; y < y0 + static_cast<int>(box.y); ++y)
		for(int x = x0; x < x0 + static_cast<int>(box.x); ++x) {
			const Uint8 *pixel = pixelAt(x, y);
			if(!isText(pixel))
				continue;
			++textPixels;
			text += Luminance(pixel);
			for(auto [dx, dy] : {std::pair{reach, 0}, std::pair{-reach, 0}, std::pair{0, reach}, std::pair{0, -reach}}) {
				const Uint8 *next = pixelAt(x + dx, y + dy);
				if(next && !isText(next)) {
					++around;
					surround += Luminance(next);
				}
			}
		}
	if(textPixels < 20 || around == 0) {
		std::printf("%s: only %d pixels of %s in the box; no text to measure: FAILED\n", argv[1], textPixels, argv[7]);
		return 1;
	}
	double lighter = text / textPixels, darker = surround / around;
	if(darker > lighter)
		std::swap(lighter, darker);
	double ratio = (lighter + 0.05) / (darker + 0.05);
	bool ok = ratio >= minimum;
	std::printf("%s: text %s (%d pixels) against its surround: %.1f:1, wanted %.1f:1 or more: %s\n", argv[1], argv[7],
		textPixels, ratio, minimum, ok ? "ok" : "FAILED");
	return ok ? 0 : 1;
}

} // namespace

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
	if(mode == "contrast" && argc >= 9) {
		int status = Contrast(image, argv);
		SDL_FreeSurface(image);
		return status;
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
