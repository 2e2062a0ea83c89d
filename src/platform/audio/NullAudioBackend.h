#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The silent output of headless runs and tests. It keeps a journal of what
// the game started, stopped and set, so a test can ask how often "arrow" was
// started and whether stopping everything let the music fade. Time does not
// pass for it: a started voice plays until it is stopped.
class NullAudioBackend : public AudioBackend {
public:
	struct Record {
		enum class Kind { Start, Stop, Parameter, GroupVolume };
		Kind kind;
		std::string path;     // the event's path, or the group's
		std::string detail;   // the sound started, or the parameter set
		float value = 0;      // the fade of a stop, the value set, the volume
	};

	PlayResult Play(const Voice &voice) override;
	void Stop(int voiceId, float fadeSeconds) override;
	void SetVolume(int voiceId, float volume) override;
	bool IsPlaying(int voiceId) const override;
	void Release(int voiceId) override { voices.erase(voiceId); }
	void ParameterSet(const std::string &eventPath, const std::string &name, float value) override;
	void GroupVolumeSet(const std::string &vcaPath, float volume) override;

	const std::vector<Record> &Records() const { return records; }
	int Count(Record::Kind kind, std::string_view path) const;
	int Starts(std::string_view eventPath) const { return Count(Record::Kind::Start, eventPath); }
	int Stops(std::string_view eventPath) const { return Count(Record::Kind::Stop, eventPath); }
	// Voices of the event that sound now (at most one per instance).
	int Playing(std::string_view eventPath) const;
	float VoiceVolume(int voiceId) const;
	void Clear() { records.clear(); }
	// A sound held back answers NotReady, as a device's does while the sound
	// is still being made; released, it plays.
	void HoldBack(const std::string &sound) { heldBack.insert(sound); }
	void MakeReady(const std::string &sound) { heldBack.erase(sound); }

private:
	struct State {
		std::string eventPath;
		bool playing = false;
		float volume = 1;
	};
	std::vector<Record> records;
	std::map<int, State> voices;
	std::set<std::string, std::less<>> heldBack;
};

} // namespace platform
