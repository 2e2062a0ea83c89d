#pragma once

#include "platform/render/PictureSize.h"

#include <optional>
#include <string>

namespace platform {

// A vector picture cut into pieces of its raster: the SVG text whose raster
// is one rectangle of the raster the whole picture would have at a size,
// pixel for pixel. The root's viewBox is narrowed to the piece and its width
// and height set to the piece's pixels, so the rasteriser draws that piece
// alone, at the scale the whole would have had. Only pictures whose root
// size is plain (pixels, and a viewBox of the same shape when there is one)
// can be cut; the others are drawn whole.
class SvgCrop {
public:
	// None when the root's size cannot be read or is not plain.
	static std::optional<SvgCrop> Read(const std::string &text);

	// The raster's size when the picture is asked for at width x height: the
	// picture keeps its shape, fitted inside and rounded up, as the loader does.
	PictureSize::Size RasterSize(PictureSize::Size asked) const;
	// The SVG of the pixels [x, x + size.width) x [y, y + size.height) of the
	// raster of RasterSize(asked); pixels past the picture's edge are clear.
	std::string Piece(PictureSize::Size asked, int x, int y, PictureSize::Size size) const;

private:
	std::string head, tail;      // the text before and after the root's size attributes
	double width = 0, height = 0; // the root's size in pixels
	double boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
};

} // namespace platform
