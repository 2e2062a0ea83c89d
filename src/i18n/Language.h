#pragma once

#include <cstdint>

// The two languages of every player-visible text.
enum class Language : std::int32_t { English = 0, Portuguese = 1 };
