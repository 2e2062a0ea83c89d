#pragma once

#include "platform/Component.h"

// Starts the main menu's music.
class MenuMusicManager : public platform::Component {
public:
	void Start() override;
};
