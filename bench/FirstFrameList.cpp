// Writes what the game's first frame shows at a window size, as the bare
// program's pictures and labels (JSON), for scripts/bench's whole-process
// measures: the bare program (fb_bare_window) then draws the same pictures at
// the same sizes. Usage: fb_first_frame_list WIDTH HEIGHT OUT.json

#include "GameWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

nlohmann::json Colour(platform::Color color)
{
	return {color.r, color.g, color.b, color.a};
}

} // namespace

int main(int argc, char **argv)
{
	if(argc != 4) {
		std::cerr << "usage: fb_first_frame_list WIDTH HEIGHT OUT.json\n";
		return 2;
	}
	GameWindow game(std::atoi(argv[1]), std::atoi(argv[2]));
	if(!game.Ready())
		return 1;
	game.Frame();
	auto drawn = game.WhatIsDrawn();
	nlohmann::json out;
	out["background"] = Colour(drawn.background);
	for(const auto &picture : drawn.pictures)
		out["pictures"].push_back({{"file", picture.file.string()}, {"raster", {picture.rasterWidth, picture.rasterHeight}},
			{"rect", {picture.rect.x, picture.rect.y, picture.rect.width, picture.rect.height}},
			{"colour", Colour(picture.color)}, {"world", picture.world}});
	for(const auto &label : drawn.labels)
		out["labels"].push_back({{"text", label.text}, {"pixelSize", label.pixelSize},
			{"centre", {label.centre.x, label.centre.y}}, {"colour", Colour(label.color)}, {"world", label.world}});
	std::ofstream(argv[3]) << out.dump(1) << "\n";
	return 0;
}
