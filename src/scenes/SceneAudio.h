#pragma once

#include "platform/Engine.h"

#include "audio/AudioPlayer.h"

#include <vector>

// The sound objects every scene holds: the audio player with its entries and
// the volume manager.
void AddSceneAudio(platform::Engine &engine, const std::vector<AudioPlayer::Audio> &audios);
