#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Bounds2D.h"

namespace platform {

// A box in the world, `size` world units around its object's position plus
// `offset`, scaled with the object. Boxes report when they begin and stop
// overlapping other boxes to the OverlapListener components of their objects
// (see Physics2D). A switched-off box (SetEnabled(false)) or one on an
// inactive object overlaps nothing.
class BoxCollider2D : public Component {
public:
	Vector2 size{1, 1};
	Vector2 offset;

	Bounds2D Bounds() const;
	void Start() override;
	void OnDestroy() override;
};

} // namespace platform
