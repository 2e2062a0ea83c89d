// Checks pixels of a screenshot, for the end-to-end tests.
//
//     fb_png_probe FILE size W H
//     fb_png_probe FILE at X Y is|not RRGGBB [TOLERANCE]
//     fb_png_probe FILE contrast X Y W H RRGGBB MINIMUM
//     fb_png_probe FILE same OTHER.png [TOLERANCE]
//     fb_png_probe FILE round X Y SIZE DIAMETER RRGGBB
//
// The contrast check finds the text of colour RRGGBB in the box of W x H
// centred on (X, Y) and measures it against what lies 3 pixels around its
// glyphs (the outline, a plate, or the bare map): the ratio of relative
// luminances, as the accessibility guidelines define it, must reach MINIMUM.
//
// The same check compares two screenshots of one size. A pixel whose
// channels differ by more than TOLERANCE (24) counts as changed only when its
// whole 3x3 neighbourhood changed too: text and edges drawn a fraction of a
// pixel apart differ in thin seams, while anything really moved, resized or
// recoloured differs in a patch.
//
// The round check finds the patch of pixels at least as light as RRGGBB in
// each channel nearest (X, Y) in the box of SIZE x SIZE around it, here
// measured from the screen's centre (where a centred picture is anchored),
// and joined to it within the box: its extent must
// be as wide as high (within 3%) and DIAMETER across (within 15%), as a
// circle of the art is when the screen's pixels are square.
//
// X and Y are reference pixels, placed in the picture the way the window
// scales its screen (720 wide in portrait, 1280 high in landscape). Exit status 0 when the check
// holds, 1 when not, 2 on bad use; a line says what was found.

#include "platform/render/Viewport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

int Same(SDL_Surface *image, const char *name, const char *otherName, int tolerance)
{
	SDL_Surface *loaded = IMG_Load(otherName);
	if(!loaded) {
		std::fprintf(stderr, "cannot read %s: %s\n", otherName, IMG_GetError());
		return 2;
	}
	SDL_Surface *other = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(loaded);
	if(other->w != image->w || other->h != image->h) {
		std::printf("%s is %dx%d, %s %dx%d: FAILED\n", name, image->w, image->h, otherName, other->w, other->h);
		SDL_FreeSurface(other);
		return 1;
	}
	const int w = image->w, h = image->h;
	std::vector<char> changed(static_cast<std::size_t>(w) * h);
	for(int y = 0; y < h; ++y)
		for(int x = 0; x < w; ++x) {
			const auto *a = static_cast<const Uint8 *>(image->pixels) + y * image->pitch + x * 4;
			const auto *b = static_cast<const Uint8 *>(other->pixels) + y * other->pitch + x * 4;
			changed[static_cast<std::size_t>(y) * w + x] = std::abs(a[0] - b[0]) > tolerance
				|| std::abs(a[1] - b[1]) > tolerance || std::abs(a[2] - b[2]) > tolerance;
		}
	int seams = 0, patches = 0, left = w, top = h, right = -1, bottom = -1;
	for(int y = 0; y < h; ++y)
		for(int x = 0; x < w; ++x) {
			if(!changed[static_cast<std::size_t>(y) * w + x])
				continue;
			bool patch = x > 0 && y > 0 && x < w - 1 && y < h - 1;
			for(int dy = -1; patch && dy <= 1; ++dy)
				for(int dx = -1; patch && dx <= 1; ++dx)
					patch = changed[static_cast<std::size_t>(y + dy) * w + x + dx];
			if(!patch) {
				++seams;
				continue;
			}
			++patches;
			left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
		}
	SDL_FreeSurface(other);
	if(patches == 0) {
		std::printf("%s and %s: the same (%d pixels of edge noise): ok\n", name, otherName, seams);
		return 0;
	}
	std::printf("%s and %s: %d pixels changed in patches, within (%d, %d)-(%d, %d) window pixels: FAILED\n", name,
		otherName, patches, left, top, right, bottom);
	return 1;
}

int Round(SDL_Surface *image, char **argv)
{
	auto viewport = platform::Viewport::Fit(static_cast<float>(image->w), static_cast<float>(image->h));
	auto centre = viewport.ToWindow(viewport.size * 0.5f
		+ platform::Vector2{std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr)});
	float box = std::strtof(argv[5], nullptr) * viewport.scale, diameter = std::strtof(argv[6], nullptr) * viewport.scale;
	unsigned long least = std::strtoul(argv[7], nullptr, 16);
	int floor[3] = {static_cast<int>((least >> 16) & 255), static_cast<int>((least >> 8) & 255), static_cast<int>(least & 255)};
	// The light pixels joined to the one nearest the centre, within the box.
	auto light = [&](int x, int y) {
		if(x < 0 || y < 0 || x >= image->w || y >= image->h || std::abs(static_cast<float>(x) - centre.x) > box / 2
			|| std::abs(static_cast<float>(y) - centre.y) > box / 2)
			return false;
		const auto *pixel = static_cast<const Uint8 *>(image->pixels) + y * image->pitch + x * 4;
		return pixel[0] >= floor[0] && pixel[1] >= floor[1] && pixel[2] >= floor[2];
	};
	int left = image->w, top = image->h, right = -1, bottom = -1;
	std::vector<char> seen(static_cast<std::size_t>(image->w) * image->h);
	std::vector<std::pair<int, int>> next;
	for(int reach = 0; static_cast<float>(reach) < box / 2 && next.empty(); ++reach)
		for(int dy = -reach; dy <= reach && next.empty(); ++dy)
			for(int dx = -reach; dx <= reach && next.empty(); ++dx)
				if(light(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy))
					next.emplace_back(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
	while(!next.empty()) {
		auto [x, y] = next.back();
		next.pop_back();
		if(!light(x, y) || seen[static_cast<std::size_t>(y) * image->w + x])
			continue;
		seen[static_cast<std::size_t>(y) * image->w + x] = 1;
		left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
		next.insert(next.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
	}
	if(right < 0) {
		std::printf("%s: nothing as light as %s in the box around (%.0f, %.0f): FAILED\n", argv[1], argv[7], centre.x, centre.y);
		return 1;
	}
	float wide = static_cast<float>(right - left + 1), high = static_cast<float>(bottom - top + 1);
	bool round = std::abs(wide - high) <= std::max(2.0f, 0.03f * std::max(wide, high));
	bool sized = std::abs(wide - diameter) <= 0.15f * diameter && std::abs(high - diameter) <= 0.15f * diameter;
	std::printf("%s: the circle at (%d, %d) is %.0fx%.0f pixels, wanted %.0f across and as wide as high: %s\n", argv[1],
		(left + right) / 2, (top + bottom) / 2, wide, high, diameter, round && sized ? "ok" : "FAILED");
	return round && sized ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
	if(argc < 4) {
		std::fprintf(stderr, "usage: %s FILE size W H | FILE at X Y is|not RRGGBB [TOLERANCE] | FILE same OTHER [TOLERANCE] | FILE round X Y SIZE DIAMETER RRGGBB\n",
			argv[0]);
		return 2;
	}
	SDL_Surface *loaded = IMG_Load(argv[1]);
	if(!loaded) {
		std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
		return 2;
	}
	SDL_Surface *image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(loaded);
	if(!image) {
		std::fprintf(stderr, "cannot convert %s: %s\n", argv[1], SDL_GetError());
		return 2;
	}
	// Freed on every way out: the end-to-end runs check for leaks.
	std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(image, SDL_FreeSurface);
	std::string mode = argv[2];
	if(mode == "size") {
		int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
		bool ok = image->w == width && image->h == height;
		std::printf("%s: %dx%d, expected %dx%d\n", argv[1], image->w, image->h, width, height);
		return ok ? 0 : 1;
	}
	if(mode == "same") {
		int status = Same(image, argv[1], argv[3], argc > 4 ? std::atoi(argv[4]) : 24);
		return status;
	}
	if(mode == "size" && argc < 5) {
		std::fprintf(stderr, "size needs W and H\n");
		return 2;
	}
	if(mode == "round" && argc >= 8)
		return Round(image, argv);
	if(mode == "contrast" && argc >= 9) {
		int status = Contrast(image, argv);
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
	return ok ? 0 : 1;
}
