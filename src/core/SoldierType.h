#pragma once

#include <cstdint>

// The three soldier counts of a property: the garrison, the waiting attackers
// and the soldiers committed to leave at the next after-day-end step.
enum class SoldierType : std::int32_t { InProperty = 0, Enemy = 1, ToGetOut = 2 };
