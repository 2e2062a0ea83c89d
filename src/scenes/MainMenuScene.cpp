#include "scenes/MainMenuScene.h"

void MainMenuScene::Build(platform::Engine &engine, const std::filesystem::path &)
{
	// The menu's screens come with their own build; until then the scene
	// holds only its root, so that the scene list has its first entry.
	engine.CreateObject("Main Menu");
}
