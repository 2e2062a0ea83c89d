#pragma once

#include "scenes/FiredEvent.h"

#include <string>
#include <vector>

// What a run asks of the game scene beyond its design data: the options of
// the command line that change how a game starts.
struct GameSceneOptions {
	// Started, in this order, when the scene starts.
	std::vector<FiredEvent> firedEvents;
	// The scene the end screens' button opens: the main menu, or until it
	// exists the scene the run opened first. Empty: the first of the list.
	std::string menuScene;
	// Unattended runs: every happening window chooses this answer (1 = the
	// first) a second after it opens; 0 waits for a finger.
	int autoAnswer = 0;
};
