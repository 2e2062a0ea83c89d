#pragma once

#include "ui/UiLayout.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <string>

// The pause menu and the game screen's pause button (content/ui/pause-menu.json):
// the menu's layout, the button's layout and its two pictures, and the fade.
struct PauseMenuDesign {
	float fadeTime = 0.5f;
	std::string pausedImage = "ui/pause/paused.svg";
	std::string unpausedImage = "ui/pause/pause.svg";
	UiLayout button;
	UiLayout menu;

	static constexpr const char *File = "ui/pause-menu.json";

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
