/*
 * Classifies one press without keeping any state; an exact diagonal or a hold of exactly timeMin
 * gives 0.
 */
#include "ui/SwipeInput.h"

#include <cmath>

std::int32_t SwipeInput::Step(platform::Vector2 travel, float heldTime, float minOffset, float timeMin)
{
	bool horizontal = std::abs(travel.y) < std::abs(travel.x);
	bool quick = heldTime < timeMin;
	bool farEnough = std::abs(travel.x) >= minOffset;
	if(!horizontal || !quick || !farEnough || travel.x == 0)
		return 0;
	return travel.x < 0 ? 1 : -1;
}
