#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The sound device, through SDL_mixer: one mixer channel per voice, so a
// restart cuts the voice's previous sound and a fade-out is the channel's.
// Sounds are synthesised from their recipes the first time they play and
// kept for the rest of the run.
class MixerAudioBackend : public AudioBackend {
public:
	// None, with the reason in `problem`, when there is no device to open.
	static std::unique_ptr<MixerAudioBackend> Open(std::string &problem);
	~MixerAudioBackend() override;

	void Play(const Voice &voice) override;
	void Stop(int voiceId, float fadeSeconds) override;
	void SetVolume(int voiceId, float volume) override;
	bool IsPlaying(int voiceId) const override;
	void Release(int voiceId) override;

private:
	MixerAudioBackend() = default;
	Mix_Chunk *SoundOf(const Voice &voice);
	int ChannelOf(int voiceId);
	int FindChannel(int voiceId) const;

	std::map<std::string, Mix_Chunk *> sounds;
	std::map<int, int> channels;
	std::vector<int> freeChannels;
	int channelsUsed = 0;
};

} // namespace platform
