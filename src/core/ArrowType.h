#pragma once

#include <cstdint>

// The kind of a troop-order arrow, derived from who holds its two ends.
enum class ArrowType : std::int32_t { Arrow = 0, Battle = 1, Abort = 2, Disabled = 3 };
