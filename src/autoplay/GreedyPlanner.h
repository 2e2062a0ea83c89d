#pragma once

#include "autoplay/Planner.h"

// Grows production and conquers: each day it upgrades the properties that
// add most to the day's yield for their price (food first while the
// population shrinks), attacks the weakest neighbours it can beat, and
// walks the soldiers of its quiet inner properties out to the frontier. Its
// own castles keep enough to hold against their strongest neighbour.
class GreedyPlanner : public Planner {
public:
	void PlayDay(PlayerHands &hands, const RealmView &realm, std::int32_t day) override;

	int upgradesPerDay = 2;
	int attacksPerDay = 3;
};
