#pragma once

#include <cstdint>

// The kingdom's three stocks.
enum class Resource : std::int32_t { Gold = 0, Building = 1, Food = 2 };
