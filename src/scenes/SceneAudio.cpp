#include "scenes/SceneAudio.h"

#include "audio/AudioPlayer.h"
#include "audio/VolumeManager.h"

void AddSceneAudio(platform::Engine &engine, const std::filesystem::path &contentFolder)
{
	auto &object = engine.CreateObject("Audio");
	object.AddComponent<AudioPlayer>().audios = AudioPlayer::ReadAudios(contentFolder / "audio" / "audio-player.json");
	object.AddComponent<VolumeManager>();
}
