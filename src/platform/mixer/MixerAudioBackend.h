#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/mixer/SoundCache.h"
#include "platform/mixer/SoundPreparer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The sound device, through SDL_mixer: one mixer channel per voice, so a
// restart cuts the voice's previous sound and a fade-out is the channel's.
// Sounds are made from their recipes ahead, on a worker thread at a low
// priority (SoundPreparer), read from the user's cache folder or synthesised
// and kept there (SoundCache), straight into the mixer's format, and kept
// for the rest of the run; a voice whose sound is not made yet answers
// NotReady and moves its sound to the front.
class MixerAudioBackend : public AudioBackend {
public:
	// None, with the reason in `problem`, when there is no device to open.
	static std::unique_ptr<MixerAudioBackend> Open(std::string &problem);
	~MixerAudioBackend() override;

	PlayResult Play(const Voice &voice) override;
	void Stop(int voiceId, float fadeSeconds) override;
	void SetVolume(int voiceId, float volume) override;
	bool IsPlaying(int voiceId) const override;
	void Release(int voiceId) override;
	void Prepare(const std::string &sound, const std::filesystem::path &recipe) override;
	void Update() override;
	// Until every sound asked for so far is made (for tools and tests).
	void WaitUntilPrepared() { sounds->WaitUntilIdle(); }

private:
	MixerAudioBackend();
	std::shared_ptr<const Mix_Chunk> Make(const std::filesystem::path &recipe, DesignReport &report,
		const std::atomic<bool> &stop);
	int ChannelOf(int voiceId);
	int FindChannel(int voiceId) const;

	SoundCache cache; // outlives the worker that uses it
	std::unique_ptr<SoundPreparer<Mix_Chunk>> sounds;
	std::map<int, int> channels;
	std::vector<int> freeChannels;
	int channelsUsed = 0;
};

} // namespace platform
