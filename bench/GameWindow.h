#pragma once

#include "platform/Engine.h"
#include "platform/sdl/BareRenderLoop.h"
#include "platform/sdl/SdlBackend.h"

#include <memory>
#include <vector>

// The shipped game scene in a real window, started as the game starts it:
// the design data read, the engine and its silent audio made, the scenes
// registered and the game scene loaded, then the window opened. For the
// benchmarks that measure the game as a player meets it.
class GameWindow {
public:
	GameWindow(int width, int height);
	~GameWindow();
	GameWindow(const GameWindow &) = delete;
	GameWindow &operator=(const GameWindow &) = delete;

	bool Ready() const { return backend->Ready(); }
	// Events, one engine frame, and the frame shown.
	void Frame(float delta = 1.0f / 60);
	platform::Engine &Engine() { return *engine; }
	platform::SdlBackend &Backend() { return *backend; }

	// What the frame shown draws, as the bare program's pictures and labels
	// in window pixels, each picture at the raster size the cache would use.
	struct Drawn {
		std::vector<platform::BareRenderLoop::Picture> pictures;
		std::vector<platform::BareRenderLoop::Label> labels;
		platform::Color background;
	};
	Drawn WhatIsDrawn();

private:
	std::unique_ptr<platform::Engine> engine;
	std::unique_ptr<platform::SdlBackend> backend;
};
