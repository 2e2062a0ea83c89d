#pragma once

#include "platform/Component.h"
#include "platform/sdl/Display.h"

#include <cstdint>

// Asks for the game's screen resolution when its scene starts. On a phone
// the system decides what it gives; on a desktop a portrait window taller
// than the screen is shrunk to fit, keeping its proportions, and a size
// given on the command line (--window) is kept.
class ScreenResolutionManager : public platform::Component {
public:
	void Start() override;

	std::int32_t desiredWidth = 720;
	std::int32_t desiredHeight = 1280;
	platform::Display::FullScreenMode desiredFullScreenMode = platform::Display::FullScreenMode::Windowed;
	std::int32_t preferredFreshRate = 60;
};
