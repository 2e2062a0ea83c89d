#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one pseudo-random generator. Seeded once at start-up (from the
// clock, or from --seed N for a repeatable run) and handed out by the engine.
class Random {
public:
	explicit Random(std::uint64_t seed);

	void Seed(std::uint64_t seed);
	std::uint64_t SeedValue() const { return seed; }

	// A whole number from min up to but not including max; min when the range is empty.
	int Range(int min, int max);
	// A float from 0 to 1, both included.
	float Value();

	static std::uint64_t ClockSeed();

private:
	std::uint64_t seed;
	std::mt19937_64 engine;
};

} // namespace platform
