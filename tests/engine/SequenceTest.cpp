/*
 * Checks the coroutines that components start, called sequences: how far they run at once, which
 * frame each kind of wait lets them go on in, how one awaits another, and when they end. The
 * coroutines push a line at each point they reach, so the journal shows how far they came after a
 * number of frames. Most of them use their component's members each time they resume, so they must
 * not be resumed once that component is freed. The tests on stopping and destroying hold the
 * engine to this.
 */
#include "EngineWorld.h"

#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Component;
using platform::Sequence;

namespace {

// A component whose sequences write what they reach into a journal.
class Runner : public Component {
public:
	std::vector<std::string> journal;

	// Takes the wait by value, so that it lives in the coroutine's own frame rather than in the
	// caller's expression, and then hands it on by move.
	Sequence Steps(platform::WaitAwaiter wait)
	{
		journal.push_back("before");
		co_await std::move(wait);
		journal.push_back("after");
	}
	// With waits false it reaches its end without suspending, which tests an awaited sequence that
	// is finished as soon as it runs.
	Sequence Inner(bool waits)
	{
		journal.push_back("inner");
		if(waits)
			co_await platform::WaitForNextFrame();
		journal.push_back("inner done");
	}
	Sequence Outer(bool innerWaits)
	{
		journal.push_back("outer");
		co_await Inner(innerWaits);
		journal.push_back("outer done");
	}
	// Three deep: each level waits again after the one inside it ended.
	Sequence Deep(int level)
	{
		if(level > 0) {
			co_await Deep(level - 1);
			co_await platform::WaitForNextFrame();
		}
		else
			co_await platform::WaitForNextFrame();
		journal.push_back("level " + std::to_string(level));
	}
	Sequence Forever()
	{
		while(true) {
			// Written before the wait, so starting the sequence gives one tick and each later
			// frame one more.
			journal.push_back("tick");
			co_await platform::WaitForNextFrame();
		}
	}
	Sequence StopsItself()
	{
		journal.push_back("stopping");
		// Called from inside the running coroutine, so the engine must not free its frame under
		// it. The next wait is where it stops for good.
		StopAllSequences();
		co_await platform::WaitForNextFrame();
		journal.push_back("never");
	}
	Sequence Fails()
	{
		// The wait comes first so that the exception is thrown while the engine resumes the
		// sequence in a frame, not inside StartSequence.
		co_await platform::WaitForNextFrame();
		throw std::runtime_error("broken design data");
	}
};

class Sequences : public EngineWorld {
protected:
	// Members are initialised in order of declaration: the journal reference below is bound to the
	// runner's member, so the runner must come first.
	Runner &runner = Create("runner").AddComponent<Runner>();
	std::vector<std::string> &journal = runner.journal;
};

TEST_F(Sequences, RunAtOnceUpToTheirFirstWait)
{
	runner.StartSequence(runner.Steps(platform::WaitForNextFrame()));
	EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
}

TEST_F(Sequences, NestedSequenceWithoutWaitsFinishesInsideTheStart)
{
	auto handle = runner.StartSequence(runner.Outer(false));
	EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
	EXPECT_FALSE(handle.Running());
}

TEST_F(Sequences, NestedSequenceWithAWaitResumesTheOuterOneWhenItEnds)
{
	runner.StartSequence(runner.Outer(true));
	// "outer" and "inner" are there after the start; the other two lines need the frame that ends
	// the inner wait.
	EXPECT_EQ(journal.size(), 2u);
	Frames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
}

// An ended sequence hands over to the one awaiting it within the same
// frame, however deep, and each level's own wait after that still holds.
TEST_F(Sequences, EndedSequencesHandOverLevelByLevel)
{
	// The first frame ends level 0, and level 1 takes over in that frame but then sets its own
	// wait. So each frame adds one line, three in all.
	auto handle = runner.StartSequence(runner.Deep(2));
	std::vector<std::string> expected;
	for(int level = 0; level <= 2; ++level) {
		EXPECT_EQ(journal, expected);
		Frames(1);
		expected.push_back("level " + std::to_string(level));
	}
	EXPECT_EQ(journal, expected);
	EXPECT_FALSE(handle.Running());
}

struct WaitCase {
	const char *name;
	// A function that makes the wait, as the wait itself is moved into the coroutine and used up
	// there.
	std::function<platform::WaitAwaiter()> wait;
	float frameTime;
	int framesBeforeResuming; // frames that pass without "after"
};

class SequenceWaits : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, ResumeOnTheRightFrame)
{
	const auto &waitCase = GetParam();
	runner.StartSequence(runner.Steps(waitCase.wait()));
	for(int frame = 0; frame < waitCase.framesBeforeResuming; ++frame) {
		engine->Frame(waitCase.frameTime);
		// One entry means that only "before" was written. The check stops the test at once, so the
		// message names the first wrong frame.
		ASSERT_EQ(journal.size(), 1u) << "resumed early, in frame " << frame + 1;
	}
	engine->Frame(waitCase.frameTime);
	EXPECT_EQ(journal.size(), 2u) << "did not resume";
}

// Zero frames before resuming means that the first frame already brings "after". Two seconds at
// half a second a frame take four frames, so three pass without it.
INSTANTIATE_TEST_SUITE_P(Waits, SequenceWaits, ::testing::Values(
	WaitCase{"EndOfFrame", [] { return platform::WaitForEndOfFrame(); }, 0.1f, 0},
	WaitCase{"NextFrame", [] { return platform::WaitForNextFrame(); }, 0.1f, 0},
	WaitCase{"TwoSecondsAtHalfSecondFrames", [] { return platform::WaitSeconds(2); }, 0.5f, 3},
	WaitCase{"ConditionAlreadyTrueStillWaitsAFrame", [] { return platform::WaitUntil([] { return true; }); }, 0.1f, 0}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(Sequences, WaitUntilChecksItsConditionEveryFrame)
{
	bool open = false;
	// The condition refers to the local variable, so changing it later is seen at the next frame's
	// check.
	runner.StartSequence(runner.Steps(platform::WaitUntil([&] { return open; })));
	Frames(3);
	EXPECT_EQ(journal.size(), 1u);
	open = true;
	Frames(1);
	EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Sequences, EndOfFrameWaitSetAtTheEndOfAFrameBelongsToTheNextOne)
{
	struct Clock : Component {
		int ends = 0;
		Sequence Count()
		{
			while(true) {
				// The loop waits again while the end of a frame is being handled. If that new wait
				// counted for the same frame, the loop would not come to rest; five frames must
				// give exactly five ends.
				co_await platform::WaitForEndOfFrame();
				++ends;
			}
		}
	};
	auto &clock = Create("clock").AddComponent<Clock>();
	clock.StartSequence(clock.Count());
	Frames(5);
	EXPECT_EQ(clock.ends, 5);
}

TEST_F(Sequences, AwaitingAStartedSequenceGoesOnWhenItEnds)
{
	auto waited = runner.StartSequence(runner.Steps(platform::WaitSeconds(1)));
	auto &watcher = Create("watcher").AddComponent<Runner>();
	struct Waiter {
		// The handle is taken by value and so kept in the coroutine's frame. The journal is a
		// reference into the watcher, whose sequence this is.
		static Sequence On(platform::SequenceHandle handle, std::vector<std::string> &into)
		{
			co_await handle;
			into.push_back("watched ended");
		}
	};
	watcher.StartSequence(Waiter::On(waited, watcher.journal));
	// After half a second the awaited sequence, which waits for one second, is still running. Two
	// more frames cover its end and the handing over.
	Frames(1, 0.5f);
	EXPECT_TRUE(watcher.journal.empty());
	Frames(2, 0.5f);
	EXPECT_EQ(watcher.journal, (std::vector<std::string>{"watched ended"}));
}

TEST_F(Sequences, StopAllEndsEverySequenceOfTheComponentOnly)
{
	runner.StartSequence(runner.Forever());
	auto &other = Create("other").AddComponent<Runner>();
	other.StartSequence(other.Forever());
	runner.StopAllSequences();
	Frames(2);
	// The stopped runner keeps the one tick from its start, while the other has that one and two
	// more from the frames.
	EXPECT_EQ(journal.size(), 1u);
	EXPECT_EQ(other.journal.size(), 3u);
}

TEST_F(Sequences, ASequenceMayStopItself)
{
	runner.StartSequence(runner.StopsItself());
	Frames(2);
	EXPECT_EQ(journal, (std::vector<std::string>{"stopping"}));
	EXPECT_EQ(engine->Sequences().Running(), 0u);
}

// Counts in a variable of the test, not in the component, so the count can still be read after the
// component is destroyed.
Sequence Tick(int &ticks)
{
	while(true) {
		++ticks;
		co_await platform::WaitForNextFrame();
	}
}

TEST_F(Sequences, NeverResumeOnADestroyedObject)
{
	int ticks = 0;
	runner.StartSequence(Tick(ticks));
	platform::Ref<Runner> watched = &runner;
	engine->Destroy(runner.gameObject());
	Frames(1); // still there during this frame, gone at its end
	// Read after the frame, because the sequence may still tick during the frame in which its
	// object is destroyed.
	int ticksWhenDestroyed = ticks;
	EXPECT_FALSE(watched);
	Frames(3);
	EXPECT_EQ(ticks, ticksWhenDestroyed);
	EXPECT_EQ(engine->Sequences().Running(), 0u);
}

// One component's sequence running another's coroutine, started directly or
// awaited inside its own: whichever of the two goes first, the sequence ends
// and nothing resumes on the freed one (ASan sees any such resumption, since
// each step writes into the walker itself).
class Walker : public Component {
public:
	std::vector<std::string> *journal = nullptr;
	std::string name;
	int steps = 0;

	Sequence Walk()
	{
		while(true) {
			++steps;
			journal->push_back(name);
			co_await platform::WaitForNextFrame();
		}
	}
	// Runs on this walker while the awaited walk runs on the other, so one sequence depends on two
	// objects. The last line would need Walk to end, and it loops without end; destroying either
	// object must not pass for such an end.
	Sequence Lead(Walker &other)
	{
		journal->push_back(name + " leads");
		co_await other.Walk();
		journal->push_back(name + " after");
	}
};

TEST_F(Sequences, EndWithAnyObjectWhoseCoroutineTheyRun)
{
	struct Case {
		const char *name;
		bool nested;
		bool starterFirst;
	};
	for(Case c : {Case{"walker first", false, false}, Case{"starter first", false, true},
			Case{"nested, walker first", true, false}, Case{"nested, starter first", true, true}}) {
		std::vector<std::string> steps;
		auto &starter = Create("starter").AddComponent<Walker>();
		auto &walker = Create("walker").AddComponent<Walker>();
		starter.journal = walker.journal = &steps;
		starter.name = "starter", walker.name = "walker";
		// The starter owns the sequence in all four cases. Directly started, the coroutine runs
		// only on the walker; nested, it runs on both.
		auto handle = starter.StartSequence(c.nested ? starter.Lead(walker) : walker.Walk());
		Frames(2);
		Walker &first = c.starterFirst ? starter : walker;
		Walker &second = c.starterFirst ? walker : starter;
		engine->Destroy(first.gameObject());
		Frames(1);
		auto stepsWhenDestroyed = steps.size();
		EXPECT_FALSE(handle.Running()) << c.name;
		Frames(3);
		EXPECT_EQ(steps.size(), stepsWhenDestroyed) << c.name;
		// The second object goes too. That must add no step, and it leaves nothing behind that
		// could write into the next case's journal.
		engine->Destroy(second.gameObject());
		Frames(2);
		EXPECT_EQ(steps.size(), stepsWhenDestroyed) << c.name;
		EXPECT_EQ(std::count(steps.begin(), steps.end(), "starter after"), 0) << c.name;
		EXPECT_EQ(engine->Sequences().Running(), 0u) << c.name;
	}
}

TEST_F(Sequences, AFailingSequenceIsLoggedAndEnds)
{
	platform::LogCapture log;
	runner.StartSequence(runner.Fails());
	// The first frame resumes the sequence into its exception. That Frames returns at all shows
	// the engine caught it, and the second frame that it can go on.
	Frames(2);
	EXPECT_TRUE(log.Contains("broken design data"));
	EXPECT_EQ(engine->Sequences().Running(), 0u);
}

} // namespace
