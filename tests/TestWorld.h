#pragma once

#include "core/TimerPanel.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A fresh headless engine with its own temporary data folder, and the day
// clock's class-level state cleared, for every test.
class TestWorld : public ::testing::Test {
protected:
	TestWorld()
	{
		std::random_device seed;
		dataFolder = std::filesystem::temp_directory_path()
			/ ("fivebanners-test-" + std::to_string(seed()) + std::to_string(seed()));
		std::filesystem::create_directories(dataFolder);
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, 1234});
	}

	~TestWorld() override
	{
		engine.reset();
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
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
