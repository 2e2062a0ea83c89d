#pragma once

#include <cstdint>
#include <string>

// How and why a game ended, for its end screen and the state dump: which
// figure reached its limit (with its value), or which castle fell.
struct GameEnd {
	enum class Outcome { Victory, Defeat };
	enum class Cause { AllMainProperties, Gold, Castle, Happiness, Population, Unknown };

	Outcome outcome = Outcome::Defeat;
	Cause cause = Cause::Unknown;
	// The figure that reached its limit, as it stood.
	float value = 0;
	// The fallen castle, in both languages.
	std::string portugueseCastle;
	std::string englishCastle;
	// The castle was the player's own give-up, not a loss in battle.
	bool givenUp = false;
};
