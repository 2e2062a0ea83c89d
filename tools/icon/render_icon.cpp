// Renders the game's icon, drawn as SVG, into the PNG sizes of the desktop's
// icon theme: render_icon ICON.svg OUTPUT_FOLDER SIZE... writes
// OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/<name>.png for each size. The same SVG
// reader that draws the game's pictures draws the icon, so it looks as the
// window's own icon does.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
	if(argc < 4) {
		std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_FOLDER SIZE...\n", argv[0]);
		return 2;
	}
	fs::path icon = argv[1], output = argv[2];
	for(int at = 3; at < argc; ++at) {
		int size = std::stoi(argv[at]);
		SDL_RWops *file = SDL_RWFromFile(icon.c_str(), "rb");
		SDL_Surface *picture = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
		if(file)
			SDL_RWclose(file);
		if(!picture) {
			std::fprintf(stderr, "%s cannot be drawn at %d px: %s\n", icon.c_str(), size, IMG_GetError());
			return 1;
		}
		fs::path folder = output / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
		fs::create_directories(folder);
		fs::path png = folder / (icon.stem().string() + ".png");
		int failed = IMG_SavePNG(picture, png.c_str());
		SDL_FreeSurface(picture);
		if(failed != 0) {
			std::fprintf(stderr, "cannot write %s: %s\n", png.c_str(), IMG_GetError());
			return 1;
		}
	}
	return 0;
}
