/*
 * Plays voices through SDL_mixer by giving each voice id a channel, held from the first Play that
 * finds its sound ready until Release. Prepare queues recipes, a worker turns them into chunks
 * through Make, and Play looks the chunks up by name. Update passes the recipes' faults and the
 * cache's notes to the log. Open comes first, because the mixer has to stay open while chunks are
 * made, played and freed.
 */
#include "platform/mixer/MixerAudioBackend.h"

#include "platform/Log.h"
#include "platform/mixer/synth/Synthesizer.h"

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
		// Undoes the SDL_InitSubSystem above, since no object exists whose destructor would.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return nullptr;
	}
	Mix_AllocateChannels(16);
	const char *driver = SDL_GetCurrentAudioDriver();
	Log::Plain(std::string("Sound plays through the '") + (driver ? driver : "unknown") + "' audio driver.");
	return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend()
	: cache(SoundCache::DefaultFolder()),
	  sounds(std::make_unique<SoundPreparer<Mix_Chunk>>(
		  [this](const std::filesystem::path &recipe, DesignReport &report, const std::atomic<bool> &stop) {
			  // The worker calls this through the captured pointer, possibly before the
			  // constructor returns, so cache must be declared ahead of sounds.
			  return Make(recipe, report, stop);
		  }))
{
}

MixerAudioBackend::~MixerAudioBackend()
{
	Mix_HaltChannel(-1);
	// The worker and the sounds go before the mixer they were made for.
	sounds.reset();
	Mix_CloseAudio();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const Mix_Chunk> MixerAudioBackend::Make(const std::filesystem::path &recipe, DesignReport &report,
	const std::atomic<bool> &stop)
{
	// Sounds are made while the game plays: the frames come first.
	static thread_local bool lowered = SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW) == 0;
	(void)lowered;
	std::string wav = cache.Make(recipe, report, stop);
	if(wav.empty())
		return nullptr;
	// Converted to the device's format here, off the main thread.
	Mix_Chunk *chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
	// The chunk holds its own converted samples, so wav may go at return; the final 1 made the
	// loader close the SDL_RWops.
	if(!chunk) {
		report.Add(recipe.lexically_normal().generic_string(), "",
			std::string("the sound could not be handed to the mixer: ") + Mix_GetError());
		return nullptr;
	}
	return std::shared_ptr<const Mix_Chunk>(chunk, [](const Mix_Chunk *made) {
		Mix_FreeChunk(const_cast<Mix_Chunk *>(made));
	});
}

void MixerAudioBackend::Prepare(const std::string &sound, const std::filesystem::path &recipe)
{
	sounds->Add(sound, recipe);
}

void MixerAudioBackend::Update()
{
	DesignReport faults = sounds->TakeReports();
	faults.Log("; the sound is silent");
	for(const auto &note : cache.TakeNotes())
		Log::Warning(note);
}

int MixerAudioBackend::FindChannel(int voiceId) const
{
	auto found = channels.find(voiceId);
	return found == channels.end() ? -1 : found->second;
}

// Reuses a released channel before taking a new number, and grows the mixer when numbers run out:
// with 16 allocated, the 17th voice held at once gets channel 16 and the total becomes 24. Passing
// -1 only asks for the count.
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
		if(channel >= Mix_AllocateChannels(-1))
			Mix_AllocateChannels(channel + 8);
	}
	channels[voiceId] = channel;
	return channel;
}

PlayResult MixerAudioBackend::Play(const Voice &voice)
{
	auto found = sounds->Find(voice.sound, voice.recipe);
	if(found.state == SoundPreparer<Mix_Chunk>::State::Waiting)
		return PlayResult::NotReady;
	if(!found.sound)
		return PlayResult::Silent;
	// Taken only once there is a sound, so a voice that is waiting or silent claims no new
	// channel.
	int channel = ChannelOf(voice.id);
	// Halted before the volume changes, so the previous sound is not heard at the new level.
	Mix_HaltChannel(channel);
	Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
	// The mixer only reads a chunk it plays.
	if(Mix_PlayChannel(channel, const_cast<Mix_Chunk *>(found.sound.get()), voice.loop ? -1 : 0) < 0) {
		Log::Error("The sound '" + voice.sound + "' could not start: " + Mix_GetError());
		return PlayResult::Silent;
	}
	return PlayResult::Started;
}

void MixerAudioBackend::Stop(int voiceId, float fadeSeconds)
{
	int channel = FindChannel(voiceId);
	if(channel < 0)
		return;
	// Whole milliseconds: 0.25 s becomes 250. The voice keeps its channel until Release.
	if(fadeSeconds > 0)
		Mix_FadeOutChannel(channel, static_cast<int>(std::lround(fadeSeconds * 1000)));
	else
		Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int voiceId, float volume)
{
	int channel = FindChannel(voiceId);
	// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and anything above 1 gives 128.
	if(channel >= 0)
		Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudioBackend::IsPlaying(int voiceId) const
{
	int channel = FindChannel(voiceId);
	// A channel still fading out counts as playing.
	return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::Release(int voiceId)
{
	int channel = FindChannel(voiceId);
	// An id already released stops here, so a channel cannot enter the free list twice.
	if(channel < 0)
		return;
	Mix_HaltChannel(channel);
	channels.erase(voiceId);
	freeChannels.push_back(channel);
}

} // namespace platform
