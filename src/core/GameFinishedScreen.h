#pragma once

#include "platform/Component.h"

// An end-of-game screen (victory or defeat) as the GameManager sees it: shown
// with GameFinished(), which stops the battles, deletes the save and offers
// the way back to the main menu.
class GameFinishedScreen : public platform::Component {
public:
	virtual void GameFinished() = 0;
};
