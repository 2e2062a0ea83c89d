/*
 * Draws a random variant and sets it as a parameter before playing, so the music starts with it.
 */
#include "audio/GameplayMusicManager.h"

#include "audio/AudioPlayer.h"
#include "platform/Engine.h"

void GameplayMusicManager::Start()
{
	int variant = engine().Rng().Range(1, 5);
	auto &player = AudioPlayer::Instance();
	player.SetParameterByName("gameplayBG", "Game", static_cast<float>(variant));
	player.Play("gameplayBG");
}
