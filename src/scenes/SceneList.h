#pragma once

#include "scenes/GameSceneOptions.h"

#include "platform/Engine.h"

#include <filesystem>

// Registers the game's scenes in the order of the scene list: index 0 is the
// main menu, then the game scene.
void RegisterScenes(platform::Engine &engine, const std::filesystem::path &contentFolder,
	GameSceneOptions gameOptions = {});
