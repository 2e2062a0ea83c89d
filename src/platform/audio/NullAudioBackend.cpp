/*
 * Imitates a sound output in memory. `records` is the running history of calls, while `voices`
 * holds the present state of each id; Clear empties only the first, so voices go on playing across
 * it.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

namespace platform {

PlayResult NullAudioBackend::Play(const Voice &voice)
{
	// A refused start leaves no record and does not touch what the voice was doing before.
	if(heldBack.contains(voice.sound))
		return PlayResult::NotReady;
	records.push_back({Record::Kind::Start, voice.eventPath, voice.sound, voice.volume});
	voices[voice.id] = {voice.eventPath, true, voice.volume};
	return PlayResult::Started;
}

void NullAudioBackend::Stop(int voiceId, float fadeSeconds)
{
	auto found = voices.find(voiceId);
	if(found == voices.end())
		return;
	// The fade time is only noted: the voice counts as stopped at once. Its entry stays until
	// Release, so VoiceVolume still answers for it.
	records.push_back({Record::Kind::Stop, found->second.eventPath, "", fadeSeconds});
	found->second.playing = false;
}

// Leaves no record; a change of group volume is journalled once by GroupVolumeSet, not once per
// voice.
void NullAudioBackend::SetVolume(int voiceId, float volume)
{
	if(auto found = voices.find(voiceId); found != voices.end())
		found->second.volume = volume;
}

bool NullAudioBackend::IsPlaying(int voiceId) const
{
	auto found = voices.find(voiceId);
	return found != voices.end() && found->second.playing;
}

void NullAudioBackend::ParameterSet(const std::string &eventPath, const std::string &name, float value)
{
	records.push_back({Record::Kind::Parameter, eventPath, name, value});
}

void NullAudioBackend::GroupVolumeSet(const std::string &vcaPath, float volume)
{
	records.push_back({Record::Kind::GroupVolume, vcaPath, "", volume});
}

int NullAudioBackend::Count(Record::Kind kind, std::string_view path) const
{
	return static_cast<int>(std::count_if(records.begin(), records.end(),
		[&](const Record &record) { return record.kind == kind && record.path == path; }));
}

int NullAudioBackend::Playing(std::string_view eventPath) const
{
	return static_cast<int>(std::count_if(voices.begin(), voices.end(),
		[&](const auto &entry) { return entry.second.playing && entry.second.eventPath == eventPath; }));
}

float NullAudioBackend::VoiceVolume(int voiceId) const
{
	auto found = voices.find(voiceId);
	return found == voices.end() ? 0 : found->second.volume;
}

} // namespace platform
