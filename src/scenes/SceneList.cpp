#include "scenes/SceneList.h"

#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartOrder.h"

void RegisterScenes(platform::Engine &engine, const std::filesystem::path &contentFolder, GameSceneOptions gameOptions)
{
	StartOrder::Apply(engine);
	engine.AddScene(MainMenuScene::Name, [contentFolder](platform::Engine &e) { MainMenuScene::Build(e, contentFolder); });
	engine.AddScene(GameScene::Name, [contentFolder, gameOptions](platform::Engine &e) {
		GameScene::Build(e, contentFolder, gameOptions);
	});
}
