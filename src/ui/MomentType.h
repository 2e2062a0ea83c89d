#pragma once

#include <cstdint>

// What kind of moment of the realm's history a row names.
enum class MomentType : std::int32_t {
	EVENT = 0,
	HAPPENING = 1,
	BATTLE = 2,
};
