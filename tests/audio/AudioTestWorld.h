#pragma once

#include "scenes/AudioEntries.h"
#include "TestWorld.h"
#include "audio/AudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"

#include <filesystem>

// A headless world with the shipped audio project on the null backend and a
// scene AudioPlayer holding the shipped entries.
class AudioTestWorld : public TestWorld {
protected:
	AudioTestWorld()
	{
		engine->Audio().SetProject(platform::AudioProject::Load(ContentFolder() / "audio" / "project.json"));
		auto &holder = Create("Audio Player");
		player = &holder.AddComponent<AudioPlayer>();
		player->audios = AudioEntries::Load(ContentFolder() / "audio" / "audio-player.json");
	}

	static std::filesystem::path ContentFolder() { return FB_CONTENT_DIR; }
	platform::NullAudioBackend &Journal() { return *engine->Audio().Journal(); }

	AudioPlayer *player = nullptr;
};
