#pragma once

#include "scenes/GameContent.h"

#include "platform/Engine.h"


// Builds the main menu, the first scene of the scene list.
class MainMenuScene {
public:
	static constexpr const char *Name = "MainMenu";

	static void Build(platform::Engine &engine, const GameContent &content);
};
