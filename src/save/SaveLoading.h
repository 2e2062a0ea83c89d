#pragma once

#include "core/Kingdom.h"
#include "save/SaveData.h"

#include "platform/GameObject.h"
#include "platform/Sequence.h"

#include <functional>
#include <string>

class GameManager;
class KEventManager;
class PropertyManager;
class StartingKingdomController;
class TimerPanel;

// The game manager's load sequence: with the clock paused, it waits for the
// registry to number the properties, reads the save and puts it on the
// running game, then lets the day run again.
//
// A save that cannot be used (missing, unreadable, or written for another
// map) changes nothing: the reason is logged, the player reads a notice and
// the file is kept aside. When the backup loads instead, the game goes on
// from it and the notice says so. When nothing loads at the start of a
// continued game, the scene is built again as a new game, exactly as a new
// game starts; a load asked for later leaves the game as it was.
class SaveLoading {
public:
	// `loaded` is told the player's kingdom once a save has been put on the
	// game, for what the scene can only wire once it knows it.
	static platform::Sequence Run(GameManager &game, bool atSceneStart, std::function<void(Kingdom)> loaded = {});

	// Why a well-formed save does not fit this map; empty when it does.
	static std::string Mismatch(const SaveData &data, const PropertyManager &registry);
	// Overwrites the running game's state with the save's, then recomputes
	// the forecast for the loaded realm and refreshes the top bar.
	static void Apply(const SaveData &data, GameManager &game, TimerPanel *clock, PropertyManager &registry,
		KEventManager &events, StartingKingdomController &starting, platform::GameObject *camera);
};
