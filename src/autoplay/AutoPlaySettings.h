#pragma once

#include "autoplay/AutoPlayStrategy.h"

#include <cstdint>
#include <filesystem>

// What a run asks of the computer player (--autoplay and its options).
struct AutoPlaySettings {
	AutoPlayStrategy strategy = AutoPlayStrategy::idle;
	// The run ends undecided after this many days (0: plays to the end).
	std::int32_t maxDays = 0;
	// Saves the game every this many days, as the pause menu's save would (0: never).
	std::int32_t saveEveryDays = 0;
	// Where the game's record is written when the run ends (empty: nowhere).
	std::filesystem::path recordFile;
	// The run's seed, written into the record.
	std::uint64_t seed = 0;
	// Seconds of game time the end screen stays before the run ends.
	float secondsAfterEnd = 3;
};
