#pragma once

#include "events/EnumNames.h"

#include <cstdint>

// Rarity tiers of events and happenings, from very rare to very common;
// Manual keeps an entry out of every random draw.
enum class Chance : std::int32_t { Manual = 0, MuitoRaro = 1, Raro = 2, Normal = 3, Comum = 4, MuitoComum = 5 };

inline constexpr EnumNames<Chance, 6> ChanceNames{{"Manual", "MuitoRaro", "Raro", "Normal", "Comum", "MuitoComum"}};
