#pragma once

#include "autoplay/Planner.h"

// Does nothing all game, and answers every happening with its first answer:
// the player who walked away.
class IdlePlanner : public Planner {
public:
	void PlayDay(PlayerHands &, const RealmView &, std::int32_t) override {}
	std::size_t ChooseAnswer(const std::vector<HappeningWindowAnswer *> &) const override { return 0; }
};
