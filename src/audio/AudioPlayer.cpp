#include "audio/AudioPlayer.h"

#include "platform/Engine.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>


void AudioPlayer::Play(const std::string &name)
{
	Audio *audio = FindAudioByName(name);
	if(!audio || audio->eventPath.empty())
		return;
	if(!audio->eventInstance.IsValid())
		CreateEventInstance(*audio);
	audio->eventInstance.Start();
}

AudioPlayer::Audio *AudioPlayer::FindAudioByName(const std::string &name)
{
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

std::vector<AudioPlayer::Audio> AudioPlayer::ReadAudios(const std::filesystem::path &file)
{
	std::vector<Audio> read;
	std::string problem;
	auto parsed = platform::ReadJsonFile(file, problem);
	if(!parsed) {
		platform::Log::Error("The audio entries " + file.string() + " could not be read (" + problem
			+ "); the game plays no sound.");
		return read;
	}
	const auto &data = *parsed;
	auto entries = data.find("audios");
	if(!data.is_object() || entries == data.end() || !entries->is_array()) {
		platform::Log::Error(file.string() + ": 'audios' must be a list of entries.");
		return read;
	}
	for(std::size_t i = 0; i < entries->size(); ++i) {
		const auto &entry = (*entries)[i];
		if(!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
			platform::Log::Error(file.string() + " entry " + std::to_string(i) + ": an entry needs a \"name\"; skipped.");
			continue;
		}
		Audio audio;
		audio.name = entry["name"].get<std::string>();
		if(auto path = entry.find("eventPath"); path != entry.end() && path->is_string())
			audio.eventPath = path->get<std::string>();
		read.push_back(std::move(audio));
	}
	return read;
}
