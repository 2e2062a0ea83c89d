#pragma once

#include "core/Kingdom.h"

#include <cstdint>

// The attack record of the soldiers waiting to fight for a property: made by
// troop orders and invasions, completed at the after-day-end step, read by
// the battle and its window.
struct BattleInformation {
	BattleInformation() = default;
	BattleInformation(Kingdom attackingKingdom, Kingdom defendingKingdom, std::int32_t attackingSoldiers,
		std::int32_t defendingSoldiers)
		: attackingKingdom(attackingKingdom), defendingKingdom(defendingKingdom), attackingSoldiers(attackingSoldiers),
		  defendingSoldiers(defendingSoldiers)
	{
	}

	Kingdom attackingKingdom = Kingdom::Blue;
	Kingdom defendingKingdom = Kingdom::Blue;
	std::int32_t attackingSoldiers = 0;
	std::int32_t defendingSoldiers = 0;

	friend bool operator==(const BattleInformation &, const BattleInformation &) = default;
};
