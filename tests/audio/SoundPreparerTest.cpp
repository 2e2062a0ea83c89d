/*
 * Checks the background worker that makes sounds ahead of their use, with strings standing for
 * sounds. Add queues a sound, Find asks for its state and moves a waiting one to the front, and
 * WaitUntilIdle lets the worker finish. The recipe named "slow" holds the worker at a gate, so
 * that the queue behind it can be arranged without a race. The fixture's mutex guards the notes
 * that the maker writes on the worker's thread.
 */
#include "platform/mixer/SoundPreparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using Preparer = platform::SoundPreparer<std::string>;
using State = Preparer::State;

namespace {

// Makes "sounds" that are their recipe's name, noting the order and the
// thread; the recipe "slow" waits until the test opens the gate.
class SoundPreparerTest : public ::testing::Test {
protected:
	// The function returned runs on the worker and refers to this fixture. Each preparer is local
	// to a test body, so it is gone before the members used here.
	Preparer::Make Maker()
	{
		return [this](const std::filesystem::path &recipe, platform::DesignReport &report,
				   const std::atomic<bool> &stop) -> std::shared_ptr<const std::string> {
			std::string name = recipe.stem().string();
			std::unique_lock lock(mutex);
			// Noted before the work, so the list tells which sounds were begun, including one that
			// then fails or is stopped.
			made.push_back(name);
			threads.push_back(std::this_thread::get_id());
			if(name == "slow") {
				started.notify_all();
				// The preparer's stop is no notice to this gate: look again often.
				while(!open && !stop)
					gate.wait_for(lock, std::chrono::milliseconds(5));
			}
			if(name == "broken") {
				report.Add("sounds/broken.json", "voices", "is missing");
				return nullptr;
			}
			return std::make_shared<const std::string>(name);
		};
	}
	void WaitUntilSlowStarted()
	{
		std::unique_lock lock(mutex);
		// While the gate holds the worker no later sound is begun, so "slow" stays the last entry
		// until the test moves on.
		started.wait(lock, [&] { return !made.empty() && made.back() == "slow"; });
	}
	void OpenGate()
	{
		{
			// Changed under the mutex that the maker holds while it looks at the flag; the lock is
			// let go before the waiter is woken.
			std::lock_guard lock(mutex);
			open = true;
		}
		gate.notify_all();
	}

	std::mutex mutex;
	std::condition_variable gate, started;
	bool open = false;
	std::vector<std::string> made;
	std::vector<std::thread::id> threads;
};

TEST_F(SoundPreparerTest, MakesEverySoundInOrderOffTheCallingThreadAndTheOneAskedForFirst)
{
	Preparer preparer(Maker());
	ASSERT_TRUE(preparer.HasWorker());
	for(const char *name : {"slow", "click", "whoosh", "theme"})
		preparer.Add(name, std::string(name) + ".json");
	// Without this wait the request for "theme" could overtake "slow" itself, and the order
	// checked below would depend on timing.
	WaitUntilSlowStarted();
	// Asked for while it waits: not ready, and next in line.
	EXPECT_EQ(preparer.Find("theme", "theme.json").state, State::Waiting);
	// A sound being made also counts as waiting, and asking for it does not queue it again: "slow"
	// appears once in the list.
	EXPECT_EQ(preparer.Find("slow", "slow.json").state, State::Waiting);
	OpenGate();
	preparer.WaitUntilIdle();
	EXPECT_EQ(made, (std::vector<std::string>{"slow", "theme", "click", "whoosh"}));
	for(auto thread : threads)
		EXPECT_NE(thread, std::this_thread::get_id());
	auto found = preparer.Find("click", "click.json");
	ASSERT_EQ(found.state, State::Ready);
	EXPECT_EQ(*found.sound, "click");
	preparer.Add("click", "click.json");
	preparer.WaitUntilIdle();
	EXPECT_EQ(made.size(), 4u) << "a sound is made once";
}

TEST_F(SoundPreparerTest, ASoundNeverAddedIsMadeWhenAskedForAndAFailureIsReportedOnTheAskingThread)
{
	Preparer preparer(Maker());
	// Find is given the recipe as well as the name, so it can queue a sound that was never added.
	EXPECT_EQ(preparer.Find("broken", "broken.json").state, State::Waiting);
	preparer.WaitUntilIdle();
	EXPECT_EQ(preparer.Find("broken", "broken.json").state, State::Failed);
	auto reports = preparer.TakeReports();
	ASSERT_EQ(reports.Problems().size(), 1u);
	EXPECT_EQ(reports.Problems()[0].Describe(), "sounds/broken.json: voices: is missing");
	EXPECT_TRUE(preparer.TakeReports().Empty()) << "each fault is handed over once";
}

TEST_F(SoundPreparerTest, ClosingStopsTheSoundInHandAndMakesNoMore)
{
	{
		Preparer preparer(Maker());
		preparer.Add("slow", "slow.json");
		preparer.Add("click", "click.json");
		WaitUntilSlowStarted();
	}
	// The gate was never opened, so only the stop raised by the preparer's destructor let "slow"
	// end. "click" was queued and never begun.
	EXPECT_EQ(made, std::vector<std::string>{"slow"});
}

} // namespace
