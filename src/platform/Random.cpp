/*
 * Wraps one 64-bit Mersenne Twister that Range and Value both draw from, so a repeatable run needs
 * the same calls in the same order.
 */
#include "platform/Random.h"

#include <chrono>

namespace platform {

Random::Random(std::uint64_t seedValue)
	: seed(seedValue), engine(seedValue)
{
}

void Random::Seed(std::uint64_t seedValue)
{
	seed = seedValue;
	engine.seed(seedValue);
}

int Random::Range(int min, int max)
{
	// An empty range takes no draw, so later numbers are unaffected.
	if(max <= min)
		return min;
	return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

// Keeps the top 24 bits of a draw, 0 to 16777215, which a float holds exactly; the largest divided
// by 16777215 gives 1.
float Random::Value()
{
	// Inclusive of 1, as the game's rarity draws compare against whole ranges.
	return static_cast<float>(engine() >> 40) / static_cast<float>((1ULL << 24) - 1);
}

std::uint64_t Random::ClockSeed()
{
	return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
		^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace platform
