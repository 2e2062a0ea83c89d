#pragma once

#include "events/EnumNames.h"

#include <cstdint>

// How strongly a timed event runs; its values are chosen per intensity.
enum class Intensity : std::int32_t { light = 0, medium = 1, heavy = 2 };

inline constexpr EnumNames<Intensity, 3> IntensityNames{{"light", "medium", "heavy"}};
