#pragma once

#include "events/EnumNames.h"

#include <cstdint>

// Whether a timed event changes the kingdom by percentages of its current
// figures or by fixed amounts.
enum class Mode : std::int32_t { UsePercentage = 0, UseAbsolute = 1 };

inline constexpr EnumNames<Mode, 2> ModeNames{{"UsePercentage", "UseAbsolute"}};
