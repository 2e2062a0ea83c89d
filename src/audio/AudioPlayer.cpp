/*
 * Looks sounds up by name in a list and drives one event instance for each. Playing a sound and
 * setting its parameter both make the instance if it isn't valid yet, so either may come first;
 * reading a parameter makes nothing. An unknown name costs an error line and is otherwise ignored.
 */
#include "audio/AudioPlayer.h"

#include "platform/Engine.h"
#include "platform/Log.h"


void AudioPlayer::Play(const std::string &name)
{
	Audio *audio = FindAudioByName(name);
	// An entry without a path is skipped silently; an unknown name has already been logged by the
	// lookup.
	if(!audio || audio->eventPath.empty())
		return;
	if(!audio->eventInstance.IsValid())
		CreateEventInstance(*audio);
	audio->eventInstance.Start();
}

AudioPlayer::Audio *AudioPlayer::FindAudioByName(const std::string &name)
{
	// The pointer returned leads into the vector, so it must not be kept while entries are added
	// or removed.
	for(auto &audio : audios)
		if(audio.name == name)
			return &audio;
	platform::Log::Error("AudioPlayer: Não consegui encontrar o áudio " + name + "! Verifique no objeto "
		+ gameObject().Name() + " se você adicionou esse áudio.");
	return nullptr;
}

void AudioPlayer::CreateEventInstance(const std::string &name)
{
	if(Audio *audio = FindAudioByName(name))
		CreateEventInstance(*audio);
}

void AudioPlayer::CreateEventInstance(Audio &audio)
{
	if(audio.eventPath.empty())
		return;
	// A fresh instance replaces the old one, which may finish what it plays.
	audio.eventInstance.Release();
	audio.eventInstance = engine().Audio().CreateInstance(audio.eventPath);
}

void AudioPlayer::StopAllSounds()
{
	platform::Engine::Current().Audio().StopBus("bus:/", platform::StopMode::AllowFadeOut);
}

void AudioPlayer::SetParameterByName(const std::string &audioName, const std::string &parameterName, float parameterValue)
{
	Audio *audio = FindAudioByName(audioName);
	if(!audio)
		return;
	// Made here so that a parameter set before the first Play lands on the instance which Play
	// then starts.
	if(!audio->eventInstance.IsValid())
		CreateEventInstance(*audio);
	audio->eventInstance.SetParameterByName(parameterName, parameterValue);
}

float AudioPlayer::GetParameterByName(const std::string &audioName, const std::string &parameterName)
{
	Audio *audio = FindAudioByName(audioName);
	return audio ? audio->eventInstance.GetParameterByName(parameterName) : 0.0f;
}

void AudioPlayer::OnDestroy()
{
	// What still sounds (the music of the scene being left) may fade out.
	for(auto &audio : audios)
		audio.eventInstance.Release();
}
