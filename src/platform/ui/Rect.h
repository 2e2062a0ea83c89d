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

} // namespace platform
