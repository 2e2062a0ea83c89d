#pragma once

#include "autoplay/Planner.h"

// Holds what it has before it reaches for more: its upgrades go to castles
// and barracks (the soldiers' income) before production, and every other
// property sends its spare soldiers toward the nearest of its own castles.
// Only from `attackFromDay` on does it attack, with what the castles can
// spare beyond `castleGuard` and a double guard against their neighbours,
// walked out to the frontier.
class TurtlePlanner : public Planner {
public:
	void PlayDay(PlayerHands &hands, const RealmView &realm, std::int32_t day) override;

	std::int32_t attackFromDay = 40;
	std::int32_t castleGuard = 30;
	int upgradesPerDay = 2;
	int attacksPerDay = 2;
};
