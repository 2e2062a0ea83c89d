#pragma once

#include "platform/Engine.h"

#include <filesystem>

// Builds the main menu, the first scene of the scene list.
class MainMenuScene {
public:
	static constexpr const char *Name = "MainMenu";

	static void Build(platform::Engine &engine, const std::filesystem::path &contentFolder);
};
