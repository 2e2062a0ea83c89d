#pragma once

#include "platform/Math.h"

#include <cstdint>

// The rule that turns one press of the primary pointer into a section
// change: a quick, mostly horizontal flick. `travel` is the release point
// minus the press point in world units, `heldTime` how long the pointer was
// held.
//
// It is a swipe only if |travel.y| < |travel.x|, heldTime < timeMin,
// |travel.x| >= minOffset and travel.x != 0. Moving the finger left brings
// in the section to the right (+1); moving it right, the one to the left (-1).
class SwipeInput {
public:
	// +1, -1, or 0 when the press is no swipe.
	static std::int32_t Step(platform::Vector2 travel, float heldTime, float minOffset, float timeMin);
};
