#include "autoplay/BattleOdds.h"

#include "platform/Saturating.h"

#include <algorithm>

std::int32_t BattleOdds::AttackersToBeat(std::int32_t defenders)
{
	std::int64_t at = std::max(defenders, 0);
	return platform::SaturatingClamp(at + (3 * at + 9) / 10 + 2);
}

std::int32_t BattleOdds::DefendersToHold(std::int32_t attackers)
{
	// Ties go to the defender, so holding takes a little less than beating.
	std::int64_t at = std::max(attackers, 0);
	return at == 0 ? 0 : platform::SaturatingClamp(at + at / 5 + 2);
}
