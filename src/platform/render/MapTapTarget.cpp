/*
 * Works out the tap box of a world object from its own size or its sprite's, scaled and shifted
 * with the object.
 */
#include "platform/render/MapTapTarget.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace platform {

Vector2 MapTapTarget::WorldCenter() const
{
	Vector3 scale = gameObject().WorldScale();
	return gameObject().WorldPosition().XY() + Vector2{offset.x * scale.x, offset.y * scale.y};
}

Vector2 MapTapTarget::WorldSize() const
{
	Vector2 box = size;
	// A single zero side is kept; only a wholly zero size falls back to the sprite.
	if(box.x == 0 && box.y == 0)
		if(const auto *sprite = gameObject().GetComponent<SpriteRenderer>())
			box = sprite->size;
	Vector3 scale = gameObject().WorldScale();
	// A mirrored object has a negative scale, which without abs would make a box that contains no
	// point.
	return {std::abs(box.x * scale.x), std::abs(box.y * scale.y)};
}

bool MapTapTarget::ContainsWorldPoint(Vector2 point) const
{
	Vector2 centre = WorldCenter();
	Vector2 half = WorldSize() * 0.5f;
	return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

int MapTapTarget::SortingOrder() const
{
	const auto *sprite = gameObject().GetComponent<SpriteRenderer>();
	return sprite ? sprite->sortingOrder.Get() : 0;
}

} // namespace platform
