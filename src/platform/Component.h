#pragma once

#include "platform/Object.h"
#include "platform/Sequence.h"

#include <cstdint>

namespace platform {

class Engine;
class GameObject;

// A behaviour attached to a scene object. Override only what you need; the
// defaults do nothing.
//
// Lifecycle: constructed with its defaults and attached (Awake), started once
// before its first frame while its object is active (Start), updated every
// frame (Update), told when the program is quitting (OnApplicationQuit), and
// destroyed with its object at the end of a frame (OnDestroy). The sequences
// it started end with it.
class Component : public Object {
public:
	GameObject &gameObject() const { return *owner; }
	Engine &engine() const;

	bool Started() const { return started; }
	std::uint64_t CreationOrder() const { return creationOrder; }

	// Runs `sequence` at once up to its first wait; the engine resumes it in
	// later frames for as long as this component exists.
	SequenceHandle StartSequence(Sequence sequence);
	void StopAllSequences();

	virtual void Awake() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void OnDestroy() {}
	virtual void OnApplicationQuit() {}

private:
	friend class Engine;
	friend class GameObject;

	GameObject *owner = nullptr;
	std::uint64_t creationOrder = 0;
	int startRank = 0;
	bool started = false;
};

} // namespace platform
