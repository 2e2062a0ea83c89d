#pragma once

#include <cstdint>

// A property's level. There is no value 0; a value outside 1 to 3 can still
// arrive from a save file, and every rule says what it does with one.
enum class Level : std::int32_t { Level1 = 1, Level2 = 2, Level3 = 3 };
