#pragma once

#include "events/EnumNames.h"

#include <cstdint>

// Whether the realm may fight while a timed event takes effect.
enum class Battle : std::int32_t { NotAllowed = 0, Allowed = 1 };

inline constexpr EnumNames<Battle, 2> BattleNames{{"NotAllowed", "Allowed"}};
