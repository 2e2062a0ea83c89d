#pragma once

#include "save/SaveData.h"

#include "platform/GameObject.h"

class GameManager;
class KEventManager;
class PropertyManager;
class StartingKingdomController;
class TimerPanel;

// Takes a SaveData from the running game: the kingdom's figures, the day,
// the player's kingdom, where the camera stands, each property at the
// position of its index and the running events.
class SaveCapture {
public:
	static SaveData Take(const GameManager &game, const TimerPanel *clock, const PropertyManager &registry,
		KEventManager &events, const StartingKingdomController &starting, const platform::GameObject *camera);
};
