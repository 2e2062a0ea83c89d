#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioProject.h"
#include "platform/audio/EventInstance.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class NullAudioBackend;
class Random;

// The event-based sound of the game: event instances by path, named float
// parameters, buses that stop what plays under them and volume-control groups
// that scale everything in them. It starts silent, on the null backend with
// an empty project; Open loads the project and takes the sound device that
// the program opens for it (the engine itself has none: see mixer/).
//
// The device makes the sounds ahead on a worker thread. A one-shot started
// before its sound is ready is skipped (a click heard late is worse than
// none), logged once per sound; a looping event waits and starts at the first
// Update after its sound is ready, counted as playing meanwhile, so that
// stopping it in the meantime keeps it silent.
class AudioSystem {
public:
	// Opens the sound device, or gives none and says why in `problem`.
	using DeviceOpener = std::function<std::unique_ptr<AudioBackend>(std::string &problem)>;

	explicit AudioSystem(Random &random);
	~AudioSystem();
	AudioSystem(const AudioSystem &) = delete;
	AudioSystem &operator=(const AudioSystem &) = delete;

	// Loads the project and opens the sound device with `device`; without
	// one it stays silent. With no device to open the game carries on
	// silently on the null backend, and the log says once why.
	void Open(const std::filesystem::path &projectFile, const DeviceOpener &device = {});
	void Open(AudioProject project, const DeviceOpener &device = {});
	// Replaces the project; instances of the old one stop being valid.
	void SetProject(AudioProject project);
	// Once a frame: starts the music whose sound has become ready.
	void Update();
	void SetBackend(std::unique_ptr<AudioBackend> backend);
	const AudioProject &Project() const { return project; }
	AudioBackend &Backend() { return *backend; }
	// The journal of the null backend, or none when a real output plays.
	NullAudioBackend *Journal();

	// An invalid instance (and an error line) for a path the project lacks.
	EventInstance CreateInstance(std::string_view eventPath);
	// Stops every playing event on the bus or below it; with AllowFadeOut each
	// fades over its own fade-out time.
	void StopBus(std::string_view busPath, StopMode mode);
	// Scales every event of the group at once, playing or not; 0 to 1.
	void SetVcaVolume(std::string_view vcaPath, float volume);
	float VcaVolume(std::string_view vcaPath) const;

private:
	friend class EventInstance;

	struct Instance {
		const EventDescription *event = nullptr;
		std::map<std::string, float> parameters;
		std::size_t sound = 0;
	};

	Instance *Find(int id);
	const Instance *Find(int id) const;
	void Start(int id);
	void Stop(int id, StopMode mode);
	bool IsPlaying(int id) const;
	void SetParameter(int id, const std::string &name, float value);
	float GetParameter(int id, const std::string &name) const;
	void Release(int id);
	void PurgeReleased();
	std::size_t SelectedSound(const Instance &instance);
	float VolumeOf(const EventDescription &event) const;
	Voice VoiceOf(int id, const Instance &instance) const;

	// Hands the project's sounds to the backend to make ahead: the short
	// one-shots first, then the music.
	void PrepareSounds();

	Random &random;
	AudioProject project;
	std::unique_ptr<AudioBackend> backend;
	std::map<int, Instance> instances;
	// Given back but perhaps still fading; dropped once silent.
	std::set<int> released;
	// Looping instances started before their sound was ready: they start
	// as soon as it is (a one-shot that is not ready is skipped instead).
	std::set<int> waiting;
	std::map<std::string, float, std::less<>> vcaVolumes;
	std::set<std::string, std::less<>> reported;
	// Replaced with the project, so handles of the old one go invalid.
	std::shared_ptr<const int> generation;
	int nextId = 1;
};

} // namespace platform
