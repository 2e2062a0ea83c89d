#include "scenes/MainMenuScene.h"

#include "audio/MenuMusicManager.h"
#include "scenes/SceneAudio.h"

void MainMenuScene::Build(platform::Engine &engine, const GameContent &content)
{
	// The menu's screens come with their own build; until then the scene
	// holds its sound and its music, so that the scene list has its first entry.
	engine.CreateObject("Main Menu");
	AddSceneAudio(engine, content.audios);
	engine.CreateObject("MenuMusic").AddComponent<MenuMusicManager>();
}
