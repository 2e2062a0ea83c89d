#pragma once

#include "platform/Singleton.h"
#include "platform/audio/EventInstance.h"

#include <filesystem>
#include <string>
#include <vector>

// Every sound of the game goes through here by a short entry name ("arrow",
// "ui click"), tied to an event of the audio project. Each entry keeps one
// instance, made on first use, so an entry never sounds twice at once:
// playing it again restarts it.
class AudioPlayer : public platform::Singleton<AudioPlayer> {
public:
	struct Audio {
		std::string name;
		std::string eventPath;
		platform::EventInstance eventInstance;
	};

	void Play(const std::string &name);
	// The first entry of that name, or none (and an error line).
	Audio *FindAudioByName(const std::string &name);
	void CreateEventInstance(const std::string &name);
	void CreateEventInstance(Audio &audio);
	// Lets everything under the master bus fade out; the instances stay.
	static void StopAllSounds();
	void SetParameterByName(const std::string &audioName, const std::string &parameterName, float parameterValue);
	// 0 for an unknown entry or one whose instance was never made.
	float GetParameterByName(const std::string &audioName, const std::string &parameterName);

	void OnDestroy() override;


	std::vector<Audio> audios;
};
