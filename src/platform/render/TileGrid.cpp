/*
 * Picks raster sizes from a ladder and works out which 256-pixel tiles an area of a raster needs.
 * Overlapping clips the area to the raster, turns its edges into column and row ranges, and has At
 * describe each cell.
 */
#include "platform/render/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

int TileGrid::Level(int pixels)
{
	pixels = std::clamp(pixels, 1, MaxLevel);
	int rung = 8;
	// Rounding up makes every step grow, so the loop ends: 8, 10, 12, 15, 18 and so on.
	while(rung < pixels) {
		int next = static_cast<int>(std::ceil(static_cast<float>(rung) * 1.19f));
		// The whole pictures' ladder stops at MaxSide: that is a rung too.
		rung = rung < PictureSize::MaxSide ? std::min(next, PictureSize::MaxSide) : next;
	}
	return std::min(rung, MaxLevel);
}

TileGrid::Tile TileGrid::At(int column, int row) const
{
	Tile tile;
	tile.column = column;
	tile.row = row;
	tile.x = column * Side;
	tile.y = row * Side;
	// In a raster 600 wide, column 2 starts at 512 and is 88 wide.
	tile.width = std::min(Side, raster.width - tile.x);
	tile.height = std::min(Side, raster.height - tile.y);
	tile.gutterLeft = tile.x > 0 ? 1 : 0;
	tile.gutterTop = tile.y > 0 ? 1 : 0;
	tile.gutterRight = tile.x + tile.width < raster.width ? 1 : 0;
	tile.gutterBottom = tile.y + tile.height < raster.height ? 1 : 0;
	return tile;
}

std::vector<TileGrid::Tile> TileGrid::Overlapping(float left, float top, float right, float bottom) const
{
	auto first = [](float from) { return std::max(0, static_cast<int>(std::floor(from / Side))); };
	auto last = [](float to, int size) {
		// The far edge is exclusive: 256 gives ceil(1) - 1 = 0, so column 1 stays out.
		return std::min((size - 1) / Side, static_cast<int>(std::ceil(to / Side)) - 1);
	};
	std::vector<Tile> tiles;
	left = std::max(left, 0.0f), top = std::max(top, 0.0f);
	right = std::min(right, static_cast<float>(raster.width));
	bottom = std::min(bottom, static_cast<float>(raster.height));
	if(right <= left || bottom <= top)
		return tiles;
	for(int row = first(top); row <= last(bottom, raster.height); ++row)
		for(int column = first(left); column <= last(right, raster.width); ++column)
			tiles.push_back(At(column, row));
	return tiles;
}

} // namespace platform
