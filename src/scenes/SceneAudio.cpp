/*
 * Creates one "Audio" object carrying both the player, given a copy of the entries, and the volume
 * manager.
 */
#include "scenes/SceneAudio.h"

#include "audio/AudioPlayer.h"
#include "audio/VolumeManager.h"

void AddSceneAudio(platform::Engine &engine, const std::vector<AudioPlayer::Audio> &audios)
{
	auto &object = engine.CreateObject("Audio");
	object.AddComponent<AudioPlayer>().audios = audios;
	object.AddComponent<VolumeManager>();
}
