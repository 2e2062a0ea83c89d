#pragma once

#include "scenes/GameContent.h"
#include "scenes/GameSceneOptions.h"

#include "platform/Engine.h"

#include <filesystem>

// Builds the game scene ("SampleScene") from the design data in content/.
//
// The order in which this builder creates the scene's objects is their start
// order, and so the order of every hook's handlers: docs/day-pipeline.md
// describes it, and this file is the one place that sets it.
class GameScene {
public:
	static constexpr const char *Name = "SampleScene";

	static void Build(platform::Engine &engine, const GameContent &content, const GameSceneOptions &options = {});
	// Reads the content first, logging its problems: for tools and tests.
	static void Build(platform::Engine &engine, const std::filesystem::path &contentFolder,
		const GameSceneOptions &options = {});
};
