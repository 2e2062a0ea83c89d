#pragma once

#include "audio/AudioPlayer.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <filesystem>
#include <vector>

// The AudioPlayer's entries (content/audio/audio-player.json): each sound's
// name, by which the game plays it, and the audio event it starts.
class AudioEntries {
public:
	static std::vector<AudioPlayer::Audio> Read(const platform::DesignNode &file, platform::DesignReferences &names);
	// Read for one file on its own, logging its problems.
	static std::vector<AudioPlayer::Audio> Load(const std::filesystem::path &file);
};
