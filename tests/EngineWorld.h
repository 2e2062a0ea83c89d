#pragma once

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A fresh headless engine with its own temporary data folder for every test:
// the engine's own tests stand on this alone, without the game.
class EngineWorld : public ::testing::Test {
protected:
	EngineWorld()
	{
		std::random_device seed;
		dataFolder = std::filesystem::temp_directory_path()
			/ ("fivebanners-test-" + std::to_string(seed()) + std::to_string(seed()));
		std::filesystem::create_directories(dataFolder);
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, 1234});
	}

	~EngineWorld() override
	{
		engine.reset();
		std::error_code ignored;
		std::filesystem::remove_all(dataFolder, ignored);
	}

	platform::GameObject &Create(const std::string &name, platform::GameObject *parent = nullptr)
	{
		return engine->CreateObject(name, parent);
	}
	void Frames(int count, float duration = 1.0f / 60)
	{
		for(int i = 0; i < count; ++i)
			engine->Frame(duration);
	}

	std::filesystem::path dataFolder;
	// For components that note what happens to them: it outlives the engine,
	// whose teardown still calls their OnDestroy.
	std::vector<std::string> journal;
	std::unique_ptr<platform::Engine> engine;
};
