#pragma once

#include <string>

// A checker of squares, each of its own colour, on a viewBox that starts
// away from the origin: a tile cut or placed a pixel wrong shows.
inline std::string Checker(int width, int height)
{
	std::string svg = "<?xml version=\"1.0\"?>\n<!-- a checker -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
		+ std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"-50 -30 "
		+ std::to_string(width) + " " + std::to_string(height) + "\">\n";
	for(int y = 0; y < height; y += 37)
		for(int x = 0; x < width; x += 53) {
			int shade = (x * 7 + y * 13) % 256;
			svg += "<rect x=\"" + std::to_string(x - 50) + "\" y=\"" + std::to_string(y - 30)
				+ "\" width=\"53\" height=\"37\" fill=\"rgb(" + std::to_string(shade) + "," + std::to_string(255 - shade)
				+ "," + std::to_string((x + y) % 256) + ")\"/>\n";
		}
	return svg + "<rect x=\"100\" y=\"80\" width=\"700\" height=\"500\" fill=\"#fff\" fill-opacity=\"0.4\"/>\n</svg>\n";
}
