/*
 * Plays one named entry through the shared AudioPlayer on start.
 */
#include "audio/MenuMusicManager.h"

#include "audio/AudioPlayer.h"

void MenuMusicManager::Start()
{
	AudioPlayer::Instance().Play("menuBG");
}
