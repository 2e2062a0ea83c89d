/*
 * Runs the game scene in a window and lists what it draws as plain pictures and labels. The
 * constructor clears the day clock's static state, builds the engine and loads the scene, then
 * makes the backend that each Frame presents through. WhatIsDrawn builds a fresh draw list from
 * the engine's present state, so call it after a Frame.
 */
#include "GameWindow.h"

#include "core/TimerPanel.h"
#include "save/SaveSystem.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/render/DrawList.h"
#include "platform/render/Viewport.h"
#include "platform/render/TileGrid.h"

#include <cmath>
#include <filesystem>

GameWindow::GameWindow(int width, int height)
{
	// The day clock's hooks are the class's own: a game before this one left its handlers.
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	auto content = std::make_shared<GameContent>(GameContent::Load(FB_CONTENT_DIR, FB_ASSETS_DIR));
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench-game";
	std::filesystem::create_directories(folder);
	engine = std::make_unique<platform::Engine>(platform::EngineOptions{folder, 1});
	engine->Audio().Open(content->audioProject);
	SaveSystem::newGame = true;
	RegisterScenes(*engine, content);
	engine->LoadScene(GameScene::Name);
	platform::SdlBackendOptions options;
	options.width = width;
	options.height = height;
	options.assetsFolder = FB_ASSETS_DIR;
	backend = std::make_unique<platform::SdlBackend>(options);
}

GameWindow::~GameWindow()
{
	// Reset by hand because members are destroyed only after this body, and the clock's static
	// state is to be cleared once the engine is gone.
	backend.reset();
	engine.reset();
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
}

void GameWindow::Frame(float delta)
{
	backend->PumpEvents(*engine);
	engine->Frame(delta);
	backend->Present(*engine);
}

GameWindow::Drawn GameWindow::WhatIsDrawn()
{
	using platform::DrawCommand;
	const platform::Viewport &viewport = platform::Viewport::Current();
	platform::DrawList list = platform::DrawList::Build(*engine);
	Drawn drawn;
	drawn.background = list.background;
	// Order is kept within each list, but not between pictures and labels.
	for(const auto &command : list.commands) {
		// Raster sides round up before their level is picked (80.2 counts as 81); font sizes round
		// to nearest, so 15 at scale 1.5 gives 23.
		platform::Rect rect = viewport.ToWindow(command.rect);
		if(command.kind == DrawCommand::Kind::Picture && !command.picture.empty())
			drawn.pictures.push_back({std::filesystem::path(FB_ASSETS_DIR) / command.picture,
				platform::TileGrid::Level(static_cast<int>(std::ceil(rect.width))),
				platform::TileGrid::Level(static_cast<int>(std::ceil(rect.height))), rect, command.color, true});
		else if(command.kind == DrawCommand::Kind::Text && !command.text.empty())
			drawn.labels.push_back({command.text, static_cast<int>(std::lround(command.fontSize * viewport.scale)),
				rect.Center(), command.color, true});
	}
	return drawn;
}
