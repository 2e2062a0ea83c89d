#pragma once

#include <cstdint>

// The player's battles won and lost in the current day's battles, as the
// kingdom's happiness reads them. The battle manager provides it; readers
// find it by a scene search, so they need not know the warfare library.
class BattleTally {
public:
	virtual ~BattleTally() = default;
	virtual std::int32_t NumberOfBattlesWonByThePlayerLastTurn() const = 0;
	virtual std::int32_t NumberOfBattlesLostByThePlayerLastTurn() const = 0;
};
