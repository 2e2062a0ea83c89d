#include "scenes/SceneList.h"

#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"

void RegisterScenes(platform::Engine &engine, const std::filesystem::path &contentFolder)
{
	engine.AddScene(MainMenuScene::Name, [contentFolder](platform::Engine &e) { MainMenuScene::Build(e, contentFolder); });
	engine.AddScene(GameScene::Name, [contentFolder](platform::Engine &e) { GameScene::Build(e, contentFolder); });
}
