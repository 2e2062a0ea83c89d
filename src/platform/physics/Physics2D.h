#pragma once

#include "platform/Object.h"

#include <vector>

namespace platform {

class BoxCollider2D;
class Engine;

// Finds which boxes overlap, once a frame after the start pass and before the
// updates, and tells both sides of each pair that began or stopped
// overlapping. Ends are reported before begins. Pairs are checked all
// against all, which is plenty for the few boxes a map has.
class Physics2D {
public:
	void Step(Engine &engine);
	// Ends every overlap of a box that is being destroyed, while both sides
	// can still be told.
	void Forget(BoxCollider2D &box);
	// Boxes join when they start, so a frame looks only at boxes, never at
	// the whole scene.
	void Join(BoxCollider2D &box);
	std::size_t OverlapCount() const { return overlaps.size(); }

private:
	struct Pair {
		Ref<BoxCollider2D> a, b;
		const BoxCollider2D *rawA = nullptr, *rawB = nullptr;
	};
	std::vector<Pair> overlaps;
	std::vector<Ref<BoxCollider2D>> boxes;
};

} // namespace platform
