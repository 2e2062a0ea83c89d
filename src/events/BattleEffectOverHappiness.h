#pragma once

#include <cstdint>

// One day's battles as a lasting change of happiness: added at each of the
// next battle ends until its count reads exactly 0.
struct BattleEffectOverHappiness {
	BattleEffectOverHappiness(float modifier, std::int32_t turns) : happinessModifier(modifier), numberOfTurns(turns) {}

	float happinessModifier = 0;
	std::int32_t numberOfTurns = 0;
};
