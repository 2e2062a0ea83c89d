#include "platform/SequenceScheduler.h"

#include "platform/Component.h"
#include "platform/Log.h"

#include <algorithm>

namespace platform {

SequenceRunner::SequenceRunner(SequenceScheduler &owningScheduler, Sequence sequence, const Component &ownerComponent)
	: scheduler(owningScheduler), root(std::move(sequence)), owner(&ownerComponent),
	ownerAlive(ownerComponent.weak_from_this())
{
}

// Walks from the innermost waiting coroutine out through those awaiting it. One dead object in the
// chain is enough, since the parents would go on once the leaf ends.
bool SequenceRunner::Alive() const
{
	if(ownerAlive.expired() || owner->IsDestroyed())
		return false;
	for(const auto *step = leaf ? &leaf.promise() : nullptr; step; step = step->awaitedBy)
		if(!step->SelfAlive())
			return false;
	return true;
}

bool SequenceRunner::Runs(const Object &object) const
{
	if(owner == &object)
		return true;
	for(const auto *step = leaf ? &leaf.promise() : nullptr; step; step = step->awaitedBy)
		if(step->RunsOn(object))
			return true;
	return false;
}

void SuspendSequence(SequenceRunner &runner, Sequence::Handle leaf, SequenceWake wake)
{
	// Only this innermost coroutine is resumed later; each parent goes on by itself when its child
	// ends.
	runner.leaf = leaf;
	runner.wake = std::move(wake);
	runner.wakeFrame = runner.scheduler.frame;
	runner.wakeSetInEndOfFrame = runner.scheduler.inEndOfFrame;
	// Counts from the time given to BeginFrame: a wait of 0.5 set in a frame at 2.0 is due at 2.5.
	runner.resumeAt = runner.scheduler.time + runner.wake.seconds;
}

bool SequenceHandle::Running() const
{
	auto watched = runner.lock();
	return watched && !watched->Finished();
}

SequenceHandle SequenceScheduler::Start(Sequence sequence, const Component &owner)
{
	if(!sequence.Valid() || sequence.Done())
		return {};
	auto runner = std::make_shared<SequenceRunner>(*this, std::move(sequence), owner);
	// Must be set before the first resume, because a wait reaches its runner through this pointer.
	runner->root.handle.promise().runner = runner.get();
	runner->leaf = runner->root.handle;
	runners.push_back(runner);
	Resume(*runner);
	return SequenceHandle(runner);
}

void SequenceScheduler::StopAll(const Component &owner)
{
	for(auto &runner : runners)
		if(!runner->finished && runner->Runs(owner))
			End(*runner);
	Sweep();
}

void SequenceScheduler::StopEverything()
{
	for(auto &runner : runners)
		End(*runner);
	Sweep();
}

void SequenceScheduler::End(SequenceRunner &runner)
{
	if(runner.finished)
		return;
	// A sequence may stop itself (or the one that started it) while running:
	// its frame is on the stack then, so it is ended once it next suspends.
	if(runner.running) {
		runner.stopRequested = true;
		return;
	}
	runner.finished = true;
	// The handle points into the coroutines that the next line destroys, so it is cleared with
	// them.
	runner.leaf = {};
	runner.root = Sequence();
}

void SequenceScheduler::Resume(SequenceRunner &runner)
{
	if(!runner.Alive()) {
		End(runner);
		return;
	}
	auto step = std::exchange(runner.leaf, {});
	runner.running = true;
	step.resume();
	// A sequence that ended hands over to the one awaiting it, which then
	// ends its own co_await (and with it the ended frame).
	while(step.done() && step.promise().continuation) {
		step = std::exchange(step.promise().continuation, {});
		step.resume();
	}
	runner.running = false;

	if(runner.root.Done()) {
		if(runner.root.handle && runner.root.handle.promise().error) {
			try {
				std::rethrow_exception(runner.root.handle.promise().error);
			}
			catch(const std::exception &problem) {
				Log::Error(std::string("A timed sequence failed: ") + problem.what());
			}
			catch(...) {
				Log::Error("A timed sequence failed.");
			}
		}
		End(runner);
	}
	else if(runner.stopRequested) {
		runner.stopRequested = false;
		End(runner);
	}
}

void SequenceScheduler::BeginFrame(std::uint64_t currentFrame, double currentTime)
{
	frame = currentFrame;
	time = currentTime;
}

void SequenceScheduler::ResumeFrameWaits()
{
	// Resuming may start or end other sequences: walk a copy of the list.
	auto snapshot = runners;
	for(auto &runner : snapshot) {
		// A wait set in frame 7 is first looked at in frame 8, even a wait of zero seconds.
		if(runner->finished || !runner->leaf || runner->wakeFrame >= frame)
			continue;
		// Before any condition is asked: it may look at the dead object.
		if(!runner->Alive()) {
			End(*runner);
			continue;
		}
		bool due = false;
		switch(runner->wake.kind) {
		case SequenceWake::Kind::NextFrame:
			due = true;
			break;
		case SequenceWake::Kind::Seconds:
			// The small margin keeps a rounding error in the times from costing the wait another
			// frame.
			due = time + 1e-9 >= runner->resumeAt;
			break;
		case SequenceWake::Kind::Until:
			due = !runner->wake.condition || runner->wake.condition();
			break;
		case SequenceWake::Kind::EndOfFrame:
			break;
		}
		if(due)
			Resume(*runner);
	}
	Sweep();
}

void SequenceScheduler::ResumeEndOfFrame()
{
	inEndOfFrame = true;
	auto snapshot = runners;
	for(auto &runner : snapshot) {
		if(runner->finished || !runner->leaf || runner->wake.kind != SequenceWake::Kind::EndOfFrame)
			continue;
		// A wait set during this very pass belongs to the next frame's end.
		if(runner->wakeFrame == frame && runner->wakeSetInEndOfFrame)
			continue;
		Resume(*runner);
	}
	inEndOfFrame = false;
	Sweep();
}

std::size_t SequenceScheduler::Running() const
{
	// A finished runner may still be in the list until the next Sweep, so it is left out of the
	// count.
	return static_cast<std::size_t>(std::count_if(runners.begin(), runners.end(),
		[](const auto &runner) { return !runner->finished; }));
}

void SequenceScheduler::Sweep()
{
	std::erase_if(runners, [](const auto &runner) { return runner->finished; });
}

} // namespace platform
