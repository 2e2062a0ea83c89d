/*
 * Works out a box's world bounds and signs it up with the physics from its start to its
 * destruction.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <cmath>

namespace platform {

Bounds2D BoxCollider2D::Bounds() const
{
	Vector3 scale = gameObject().WorldScale();
	Vector2 centre = gameObject().WorldPosition().XY() + Vector2{offset.x * scale.x, offset.y * scale.y};
	// A negative scale mirrors the offset but must not turn the extents negative.
	return {centre, {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2}};
}

void BoxCollider2D::Start()
{
	engine().Physics().Join(*this);
}

void BoxCollider2D::OnDestroy()
{
	engine().Physics().Forget(*this);
}

} // namespace platform
