/*
 * Maps voice ids onto SDL_mixer channels and sound names onto loaded chunks. Play is the call that
 * renders a missing sound and hands out a channel; the other voice calls look the id up through
 * FindChannel and leave an unknown one alone. A channel stays with its voice after the sound ends,
 * until Release frees it for reuse.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/Log.h"
#include "platform/audio/synth/Synthesizer.h"
#include "platform/audio/synth/Wav.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string &problem)
{
	if(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		problem = std::string("SDL audio: ") + SDL_GetError();
		return nullptr;
	}
	if(Mix_OpenAudio(Synthesizer::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
		problem = std::string("Mix_OpenAudio: ") + Mix_GetError();
		// Balances the SDL_InitSubSystem above, since no object exists yet whose destructor would.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return nullptr;
	}
	Mix_AllocateChannels(16);
	const char *driver = SDL_GetCurrentAudioDriver();
	Log::Plain(std::string("Sound plays through the '") + (driver ? driver : "unknown") + "' audio driver.");
	return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend()
{
	// Channels fall silent before the chunks they read from are freed.
	Mix_HaltChannel(-1);
	for(auto &[name, chunk] : sounds)
		if(chunk)
			Mix_FreeChunk(chunk);
	Mix_CloseAudio();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk *MixerAudioBackend::SoundOf(const Voice &voice)
{
	auto found = sounds.find(voice.sound);
	if(found != sounds.end())
		return found->second;
	// A recipe that fails is remembered as silent, so it is reported once.
	Mix_Chunk *chunk = nullptr;
	if(auto samples = Synthesizer::RenderFile(voice.recipe)) {
		std::string wav = Wav::Encode(*samples, Synthesizer::SampleRate);
		// The final 1 makes the mixer close the memory stream. The chunk holds its own decoded
		// samples, so `wav` may go out of scope.
		chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
		if(!chunk)
			Log::Error("The sound '" + voice.sound + "' could not be handed to the mixer: " + Mix_GetError());
	}
	sounds[voice.sound] = chunk;
	return chunk;
}

int MixerAudioBackend::FindChannel(int voiceId) const
{
	auto found = channels.find(voiceId);
	return found == channels.end() ? -1 : found->second;
}

int MixerAudioBackend::ChannelOf(int voiceId)
{
	if(int channel = FindChannel(voiceId); channel >= 0)
		return channel;
	int channel;
	if(!freeChannels.empty()) {
		channel = freeChannels.back();
		freeChannels.pop_back();
	}
	else {
		channel = channelsUsed++;
		// An argument of -1 only asks for the current count. With 16 channels allocated, index 16
		// raises the pool to 24.
		if(channel >= Mix_AllocateChannels(-1))
			Mix_AllocateChannels(channel + 8);
	}
	channels[voiceId] = channel;
	return channel;
}

void MixerAudioBackend::Play(const Voice &voice)
{
	Mix_Chunk *chunk = SoundOf(voice);
	if(!chunk)
		return;
	int channel = ChannelOf(voice.id);
	Mix_HaltChannel(channel);
	Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
	if(Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0) < 0)
		Log::Error("The sound '" + voice.sound + "' could not start: " + Mix_GetError());
}

void MixerAudioBackend::Stop(int voiceId, float fadeSeconds)
{
	int channel = FindChannel(voiceId);
	if(channel < 0)
		return;
	if(fadeSeconds > 0)
		Mix_FadeOutChannel(channel, static_cast<int>(std::lround(fadeSeconds * 1000)));
	else
		Mix_HaltChannel(channel);
}

// Mix_Volume treats a negative value as a query, so the clamp also makes sure that a volume is
// really set. 0.5 becomes 64 of 128.
void MixerAudioBackend::SetVolume(int voiceId, float volume)
{
	int channel = FindChannel(voiceId);
	if(channel >= 0)
		Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// A channel that is fading out still counts as playing until the fade ends.
bool MixerAudioBackend::IsPlaying(int voiceId) const
{
	int channel = FindChannel(voiceId);
	return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::Release(int voiceId)
{
	int channel = FindChannel(voiceId);
	if(channel < 0)
		return;
	// Halting first keeps the next voice on this channel from inheriting a sound.
	Mix_HaltChannel(channel);
	channels.erase(voiceId);
	freeChannels.push_back(channel);
}

} // namespace platform
