#pragma once

#include "autoplay/AutoPlaySettings.h"
#include "core/Kingdom.h"
#include "scenes/FiredEvent.h"

#include <optional>

#include <string>
#include <vector>

// What a run asks of the game scene beyond its design data: the options of
// the command line that change how a game starts.
struct GameSceneOptions {
	// Started, in this order, when the scene starts.
	std::vector<FiredEvent> firedEvents;
	// The scene the end screens' button opens. Empty: the first of the
	// scene list, the main menu.
	std::string menuScene;
	// Unattended runs: every happening window chooses this answer (1 = the
	// first) a second after it opens; 0 waits for a finger.
	int autoAnswer = 0;
	// The player's kingdom of a new game; none: drawn at random.
	std::optional<Kingdom> playerKingdom;
	// The computer player takes the player's kingdom.
	std::optional<AutoPlaySettings> autoplay;
	// Battles are fought without the camera's flight and the battle window,
	// for fast unattended runs.
	bool quickBattles = false;
	// The game's pace for this run (1 to 3, --speed), in place of the one
	// kept in the settings; none: the kept one.
	std::optional<int> speed;
	// The tutorial's prompt when the scene first starts a new game in the run
	// (a continued game never offers it). Off
	// unless the run asks for it (the game does, unless --no-tutorial), so
	// that tests and tools building the scene see the day run.
	bool tutorialPrompt = false;
	// The game in progress is saved without being asked: at each day end,
	// when the application is set aside or quits, and before the pause
	// menu's "Main menu". The game's own runs ask for it; tests and tools
	// that build the scene keep their data folders as they expect.
	bool autosave = false;
};
