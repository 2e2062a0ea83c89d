#pragma once

#include "platform/render/PictureSize.h"

#include <vector>

namespace platform {

// How a large raster is cut into tiles: squares of Side pixels from its top
// left, the last column and row cut short. A tile is made with a pixel more
// of the raster on each side that has a neighbour (its gutter), so that a
// tile drawn scaled blends into the next one as the whole raster would.
// The levels of the pyramid are the rungs of one ladder of sizes, each
// about a fifth larger than the last: below PictureSize::MaxSide, the sizes
// a whole picture is rasterised at, so a picture cut into tiles is drawn from
// the same raster as when it was drawn whole.
class TileGrid {
public:
	static constexpr int Side = 256;
	static constexpr int MaxLevel = 16384;

	struct Tile {
		int column = 0, row = 0;
		int x = 0, y = 0, width = 0, height = 0; // raster pixels, gutter left out
		int gutterLeft = 0, gutterTop = 0, gutterRight = 0, gutterBottom = 0;
	};

	explicit TileGrid(PictureSize::Size raster) : raster(raster) {}

	// The rung a side of `pixels` is rasterised at, up to MaxLevel.
	static int Level(int pixels);

	PictureSize::Size Raster() const { return raster; }
	Tile At(int column, int row) const;
	// The tiles that reach into [left, right) x [top, bottom), raster
	// pixels, row by row.
	std::vector<Tile> Overlapping(float left, float top, float right, float bottom) const;

private:
	PictureSize::Size raster;
};

} // namespace platform
