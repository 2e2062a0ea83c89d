#pragma once

#include "save/SaveData.h"

#include <cstdint>
#include <string>

// How far each figure of a saved game can plausibly go, with wide room over
// what a long game reaches. The file's format allows any 32-bit value, but a
// garrison of two billion makes a battle of two billion duels and a day at
// the top of the count never ends; such a file was not written by a game in
// play, so it is refused like a damaged one and the backup serves instead.
class SaveRanges {
public:
	struct Range {
		std::int64_t min, max;
		constexpr bool Holds(std::int64_t value) const { return value >= min && value <= max; }
	};

	static constexpr Range Stock{-1'000'000'000, 1'000'000'000}; // gold, food, building
	static constexpr Range Population{-1'000'000'000, 1'000'000'000};
	static constexpr Range Day{0, 10'000'000};
	static constexpr Range Soldiers{0, 1'000'000}; // a battle of this many duels still takes milliseconds
	static constexpr float MaxHappiness = 1'000'000; // either way
	static constexpr float MaxCameraOffset = 1'000'000; // world units from the map's origin, either way
	static constexpr std::size_t MaxRunningEvents = 10'000;

	// Empty when every figure is plausible; otherwise which one is not, and its value.
	static std::string Check(const SaveData &data);
};
