#pragma once

#include <functional>

class Property;

// Every give-up button goes through here: a property whose loss ends the
// game at the next day end (a main property the player's kingdom started
// with) is given up only once the player confirms it; any other goes at
// once, with one tap.
class GiveUpQuestion {
public:
	// Runs `giveUp` now, or once the player confirms it.
	static void AskThen(Property &property, std::function<void()> giveUp);
	static bool Needed(const Property &property);
};
