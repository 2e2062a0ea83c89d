#pragma once

#include "platform/Math.h"

namespace platform {

// An axis-aligned box in world units: centre and half-size.
struct Bounds2D {
	Vector2 center;
	Vector2 extents;

	Vector2 Min() const { return center - extents; }
	Vector2 Max() const { return center + extents; }
	Vector2 Size() const { return extents * 2; }
	bool Contains(Vector2 point) const
	{
		return point.x >= center.x - extents.x && point.x <= center.x + extents.x
			&& point.y >= center.y - extents.y && point.y <= center.y + extents.y;
	}
	// Boxes that only touch along an edge do not overlap.
	bool Overlaps(const Bounds2D &other) const
	{
		return std::abs(center.x - other.center.x) < extents.x + other.extents.x
			&& std::abs(center.y - other.center.y) < extents.y + other.extents.y;
	}
};

} // namespace platform
