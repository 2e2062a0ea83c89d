#pragma once

#include "scenes/GameContent.h"
#include "scenes/GameSceneOptions.h"

#include "platform/Engine.h"

#include <filesystem>
#include <memory>

// Registers the game's scenes in the order of the scene list: index 0 is the
// main menu, then the game scene. Every scene is built from the same
// content, read once.
void RegisterScenes(platform::Engine &engine, std::shared_ptr<const GameContent> content,
	GameSceneOptions gameOptions = {});
// Reads the content first, logging its problems: for tools and tests.
void RegisterScenes(platform::Engine &engine, const std::filesystem::path &contentFolder,
	GameSceneOptions gameOptions = {});
