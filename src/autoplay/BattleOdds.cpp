#include "autoplay/BattleOdds.h"

#include <algorithm>

std::int32_t BattleOdds::AttackersToBeat(std::int32_t defenders)
{
	defenders = std::max(defenders, 0);
	return defenders + (3 * defenders + 9) / 10 + 2;
}

std::int32_t BattleOdds::DefendersToHold(std::int32_t attackers)
{
	// Ties go to the defender, so holding takes a little less than beating.
	attackers = std::max(attackers, 0);
	return attackers == 0 ? 0 : attackers + attackers / 5 + 2;
}
