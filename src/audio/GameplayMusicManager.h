#pragma once

#include "platform/Component.h"

// Starts the game scene's music: one of the four gameplay themes, drawn anew
// each time the scene is made.
class GameplayMusicManager : public platform::Component {
public:
	void Start() override;
};
