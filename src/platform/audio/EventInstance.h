#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioSystem;

enum class StopMode { AllowFadeOut, Immediate };

// A handle on one playing copy of an audio event, made by
// AudioSystem::CreateInstance. An empty handle, or one whose system is gone
// or whose project was replaced, is not valid and does nothing.
class EventInstance {
public:
	EventInstance() = default;

	bool IsValid() const;
	// Starts the event; an instance that is still sounding starts again from
	// the beginning.
	void Start() const;
	void Stop(StopMode mode = StopMode::AllowFadeOut) const;
	bool IsPlaying() const;
	// The value is kept in the parameter's range and takes effect at once.
	void SetParameterByName(const std::string &name, float value) const;
	float GetParameterByName(const std::string &name) const;
	// Gives the instance back: it may still fade out, then its resources are
	// reused. The handle, and its copies, are no longer valid.
	void Release() const;

	int Id() const { return id; }

private:
	friend class AudioSystem;
	EventInstance(AudioSystem *system, std::weak_ptr<const int> generation, int id)
		: system(system), generation(std::move(generation)), id(id) {}

	AudioSystem *Live() const;

	AudioSystem *system = nullptr;
	std::weak_ptr<const int> generation;
	int id = 0;
};

} // namespace platform
