#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What a backend is asked to play: one voice per event instance, so starting
// a voice that is still sounding restarts it instead of layering a second.
struct Voice {
	int id = 0;
	std::string eventPath;
	std::string sound;
	std::filesystem::path recipe;
	bool loop = false;
	float volume = 1;   // the event's volume times its group's
};

// What became of a voice asked to play.
enum class PlayResult {
	Started,
	NotReady, // its sound is still being made; ask again later
	Silent,   // its sound cannot be made
};

// The sound output under the AudioSystem. The system keeps the events, their
// parameters and the groups; a backend only sounds voices.
class AudioBackend {
public:
	virtual ~AudioBackend() = default;

	virtual PlayResult Play(const Voice &voice) = 0;
	// Stops the voice, fading it out over `fadeSeconds` (0: at once).
	virtual void Stop(int voiceId, float fadeSeconds) = 0;
	virtual void SetVolume(int voiceId, float volume) = 0;
	virtual bool IsPlaying(int voiceId) const = 0;
	// The voice will not play again; what it held may go to another.
	virtual void Release(int voiceId) { (void)voiceId; }

	// A sound the project may play, to make ready before it is asked for.
	virtual void Prepare(const std::string &sound, const std::filesystem::path &recipe) { (void)sound, (void)recipe; }
	// Once a frame, on the main thread.
	virtual void Update() {}

	// Told for the record; a real output needs nothing here.
	virtual void ParameterSet(const std::string &eventPath, const std::string &name, float value)
	{
		(void)eventPath, (void)name, (void)value;
	}
	virtual void GroupVolumeSet(const std::string &vcaPath, float volume) { (void)vcaPath, (void)volume; }
};

} // namespace platform
