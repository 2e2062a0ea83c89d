#pragma once

#include "core/Kingdom.h"
#include "core/Level.h"

#include <cstdint>

// What the save file keeps of one property: its holder, garrison, level and
// kingdom. The property is found again by `index`, its place in the registry.
struct PropertySaveData {
	std::int32_t index = 0;
	bool dominated = false;
	std::int32_t soldiers = 0;
	::Level level = ::Level::Level1;
	Kingdom kingdom = Kingdom::Blue;

	bool operator==(const PropertySaveData &) const = default;
};
