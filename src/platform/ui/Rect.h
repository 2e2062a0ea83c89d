#pragma once

#include "platform/Math.h"

namespace platform {

// An axis-aligned rectangle in reference screen pixels: x, y of the top-left
// corner (y grows downward), width and height.
struct Rect {
	float x = 0, y = 0, width = 0, height = 0;

	friend bool operator==(Rect, Rect) = default;
	Vector2 Min() const { return {x, y}; }
	Vector2 Max() const { return {x + width, y + height}; }
	Vector2 Center() const { return {x + width / 2, y + height / 2}; }
	// Edges count as inside, so rows that touch share their border.
	bool Contains(Vector2 point) const
	{
		return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
	}
};

// A picture drawn in nine parts: drawn at `size` (reference pixels), its
// corners keep the `border` widths (left, top, right, bottom) wherever it is
// stretched, its edges stretch one way and its middle both. No size, no slicing.
struct Slice {
	float left = 0, top = 0, right = 0, bottom = 0;
	Vector2 size;

	friend bool operator==(const Slice &, const Slice &) = default;
	bool Active() const { return size.x > 0 && size.y > 0; }
};

} // namespace platform
