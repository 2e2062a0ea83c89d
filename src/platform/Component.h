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
// Lifecycle: constructed with its defaults and attached (Awake), switched on
// (OnEnable) at once when it is enabled and its object active in the
// hierarchy, started once before its first frame while so (Start), updated
// every frame while so (Update), told when the program is quitting
// (OnApplicationQuit), and destroyed with its object at the end of a frame
// (OnDisable first when it was on, then OnDestroy). The sequences it started
// end with it. While it is on, it is also told when the program is set aside
// and when it comes back (OnApplicationPause): set aside, it may be ended
// without a word and without OnApplicationQuit, so what must outlive the run
// is stored then.
//
// OnEnable and OnDisable come in pairs, whenever the component's switch
// (SetEnabled) or the activity of its object or of any parent (SetActive,
// SetParent) turns it on or off; the first OnEnable comes before Start. A
// switched-off component keeps its sequences and its hook handlers.
class Component : public Object {
public:
	GameObject &gameObject() const { return *owner; }
	Engine &engine() const;

	bool Started() const { return started; }
	bool Enabled() const { return enabled; }
	void SetEnabled(bool on);
	// Enabled, on an object active in the hierarchy, and not destroyed.
	bool IsActiveAndEnabled() const;
	std::uint64_t CreationOrder() const { return creationOrder; }
	// The number of its own class (ComponentType).
	int TypeId() const { return typeId; }

	// Runs `sequence` at once up to its first wait; the engine resumes it in
	// later frames for as long as this component exists.
	SequenceHandle StartSequence(Sequence sequence);
	void StopAllSequences();

	virtual void Awake() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void OnEnable() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}
	virtual void OnApplicationQuit() {}
	virtual void OnApplicationPause(bool /*paused*/) {}

private:
	friend class Engine;
	friend class GameObject;
	friend class ComponentType;

	GameObject *owner = nullptr;
	int typeId = -1;
	bool updates = true; // its class has an Update of its own
	std::uint64_t creationOrder = 0;
	int startRank = 0;
	bool started = false;
	bool enabled = true;
	// Whether OnEnable was the last of the pair to run.
	bool switchedOn = false;
};

} // namespace platform
