#pragma once

#include "platform/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class Object;
class SequenceScheduler;

// One running sequence: its coroutine, where it waits and who owns it.
class SequenceRunner {
public:
	SequenceRunner(SequenceScheduler &scheduler, Sequence root, const Component &owner);

	bool Finished() const { return finished; }

private:
	friend class SequenceScheduler;
	friend void SuspendSequence(SequenceRunner &, Sequence::Handle, SequenceWake);

	// The owner and every object whose coroutine waits in the chain from the
	// root to the leaf are alive.
	bool Alive() const;
	bool Runs(const Object &object) const;

	SequenceScheduler &scheduler;
	Sequence root;
	Sequence::Handle leaf;
	SequenceWake wake;
	std::uint64_t wakeFrame = 0;
	bool wakeSetInEndOfFrame = false;
	double resumeAt = 0;
	const Component *owner;
	std::weak_ptr<const Object> ownerAlive;
	bool running = false;
	bool stopRequested = false;
	bool finished = false;
};

// Runs the sequences of every component. The engine calls the two passes:
// frame waits (next frame, seconds, conditions) after the tweens of a frame,
// and end-of-frame waits at its very end. A sequence whose owner, or any
// object whose coroutine it runs, is destroyed is ended without being
// resumed again.
class SequenceScheduler {
public:
	SequenceHandle Start(Sequence sequence, const Component &owner);
	// Ends the sequences `owner` started and those running one of its coroutines.
	void StopAll(const Component &owner);
	void StopEverything();

	// Called as each frame begins, so waits set during the frame know it.
	void BeginFrame(std::uint64_t frame, double time);
	void ResumeFrameWaits();
	void ResumeEndOfFrame();

	std::size_t Running() const;

private:
	friend void SuspendSequence(SequenceRunner &, Sequence::Handle, SequenceWake);

	void Resume(SequenceRunner &runner);
	void End(SequenceRunner &runner);
	void Sweep();

	std::vector<std::shared_ptr<SequenceRunner>> runners;
	std::uint64_t frame = 0;
	double time = 0;
	bool inEndOfFrame = false;
};

} // namespace platform
