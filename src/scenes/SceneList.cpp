/*
 * Sets the start ranks first and then adds the two scenes, whose build functions hold the same
 * shared content, so it lives as long as either function does.
 */
#include "scenes/SceneList.h"

#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartOrder.h"

void RegisterScenes(platform::Engine &engine, std::shared_ptr<const GameContent> content, GameSceneOptions gameOptions)
{
	StartOrder::Apply(engine);
	engine.AddScene(MainMenuScene::Name, [content](platform::Engine &e) { MainMenuScene::Build(e, *content); });
	engine.AddScene(GameScene::Name, [content, gameOptions](platform::Engine &e) {
		GameScene::Build(e, *content, gameOptions);
	});
}

void RegisterScenes(platform::Engine &engine, const std::filesystem::path &contentFolder, GameSceneOptions gameOptions)
{
	auto content = std::make_shared<GameContent>(
		GameContent::Load(contentFolder, GameContent::AssetsBeside(contentFolder)));
	// Logged before the move below, which leaves `content` null.
	content->report.Log("");
	RegisterScenes(engine, std::move(content), std::move(gameOptions));
}
