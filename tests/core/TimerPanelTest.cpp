/*
 * Checks the day clock: how frame time fills the bar and ends a day, which hooks that raises and
 * in what order, and what a pause, the clock's destruction and a return to the menu do. A listener
 * writes each hook it hears into the journal inherited from the test world, and tests compare that
 * list with the expected one. The hooks and the pause flag are static members of TimerPanel, so
 * they belong to no single clock or scene.
 */
#include "TestWorld.h"

#include "core/TimerPanel.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace {

// Notes every hook it hears, with the day number the clock shows at that moment.
class HookListener : public platform::Component {
public:
	// Both pointers must be set before the first hook is raised, because Note uses them unchecked.
	std::vector<std::string> *heard = nullptr;
	TimerPanel *clock = nullptr;

	// Runs in the first frame after creation, before the clock moves on, so even a day that ends
	// in that same frame is heard in full.
	void Start() override
	{
		TimerPanel::OnBeforeDayEnd.Subscribe<&HookListener::BeforeDayEnd>(this);
		TimerPanel::OnDayEnd.Subscribe<&HookListener::DayEnd>(this);
		TimerPanel::OnAfterDayEnd.Subscribe<&HookListener::AfterDayEnd>(this);
		TimerPanel::OnBattleTime.Subscribe<&HookListener::BattleTime>(this);
		TimerPanel::OnBattleEnded.Subscribe<&HookListener::BattleEnded>(this);
	}
	void BeforeDayEnd() { Note("before"); }
	void DayEnd() { Note("day end"); }
	void AfterDayEnd() { Note("after"); }
	void BattleTime() { Note("battle time"); }
	void BattleEnded() { Note("battles ended"); }

private:
	void Note(const std::string &hook)
	{
		// An entry reads "day end 2", or "day end 2 reset" once the time is back at 0. Expected
		// entries without the suffix therefore also prove that the hook ran before the reset.
		heard->push_back(hook + " " + std::to_string(clock->GetCurrentDay()) + (clock->GetTime() == 0 ? " reset" : ""));
	}
};

// Stands in for a day with no battle listed: the battle sequence has no wait,
// so it runs to its end inside the battle-time hook.
class NoBattleDay : public platform::Component {
public:
	void Start() override { TimerPanel::OnBattleTime.Subscribe<&NoBattleDay::BeginBattles>(this); }
	void BeginBattles() { StartSequence(Battles()); }
	platform::Sequence Battles()
	{
		TimerPanel::SetPause(true);
		TimerPanel::OnBattleEnd();
		TimerPanel::SetPause(false);
		// Makes this function a coroutine although it never waits.
		co_return;
	}
};

class DayClock : public TestWorld {
protected:
	DayClock()
	{
		auto &object = Create("TimerPanel");
		clock = &object.AddComponent<TimerPanel>();
		clock->dayLength = 10;
		clock->currentDay = 1;
		bar = &Create("passedTime", &object).AddComponent<platform::Image>();
		bar->SetFillAmount(0);
		clock->passedTime = bar;
	}
	HookListener &Listen()
	{
		auto &listener = Create("listener").AddComponent<HookListener>();
		listener.heard = &journal;
		listener.clock = clock;
		return listener;
	}

	TimerPanel *clock;
	platform::Image *bar;
};

TEST_F(DayClock, FillsTheBarWithTheElapsedPartOfTheDay)
{
	Frames(1, 2.5f);
	EXPECT_FLOAT_EQ(clock->GetTime(), 2.5f);
	EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
	EXPECT_FLOAT_EQ(clock->GetDayLenght(), 10);
}

TEST_F(DayClock, ALongFrameEndsExactlyOneDayAndDropsTheExcess)
{
	// 25 seconds are two and a half days of 10, yet only day 2 begins and the other 15 seconds are
	// lost.
	Listen();
	Frames(1, 25);
	EXPECT_EQ(clock->GetCurrentDay(), 2);
	EXPECT_FLOAT_EQ(clock->GetTime(), 0) << "the next day starts from 0, not from the excess";
	EXPECT_EQ(std::count(journal.begin(), journal.end(), "day end 2"), 1);
	Frames(1, 3);
	EXPECT_FLOAT_EQ(clock->GetTime(), 3);
}

TEST_F(DayClock, HooksRunInOrderAndFromTheDayEndOnSeeTheNewDay)
{
	Listen();
	// Reaching the day's length exactly is enough to end it.
	Frames(1, 10);
	EXPECT_EQ(journal, (std::vector<std::string>{"before 1", "day end 2", "after 2", "battle time 2"}));
}

TEST_F(DayClock, BattlesEndedIsRaisedInsideTheDayEndWhenNoBattleIsListed)
{
	Listen();
	// Created after the listener, which therefore notes the battle time first; this component then
	// raises the battles' end from inside the same hook, making it the fifth and last entry.
	Create("battles").AddComponent<NoBattleDay>();
	Frames(1, 10);
	ASSERT_EQ(journal.size(), 5u);
	EXPECT_EQ(journal.back(), "battles ended 2") << "raised before the day's time is set back to 0";
	EXPECT_FALSE(TimerPanel::paused);
}

TEST_F(DayClock, NothingMovesWhilePaused)
{
	Listen();
	Frames(1, 4);
	TimerPanel::SetPause(true);
	// Unpaused, each of these frames would be long enough to end a day.
	Frames(5, 20);
	EXPECT_FLOAT_EQ(clock->GetTime(), 4);
	EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
	EXPECT_EQ(clock->GetCurrentDay(), 1);
	EXPECT_TRUE(journal.empty());
}

TEST_F(DayClock, TheBarStaysFullUntilTheNextUnpausedFrame)
{
	// The time is already back at 0 here, but the bar keeps its last fill, 10 of 10, until the
	// clock next advances: 1 of 10 gives 0.1.
	Frames(1, 10);
	EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
	TimerPanel::SetPause(true);
	Frames(3, 1);
	EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
	TimerPanel::SetPause(false);
	Frames(1, 1);
	EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
}

TEST_F(DayClock, StopsWithItsObject)
{
	Frames(1, 1);
	// The plain clock pointer dangles once the object is freed, so the test asks this reference,
	// which turns false instead.
	platform::Ref<TimerPanel> watched = clock;
	engine->Destroy(clock->gameObject());
	Frames(1, 1);
	EXPECT_FALSE(watched);
	EXPECT_EQ(engine->Sequences().Running(), 0u);
	Frames(20, 1); // nothing left to run on the freed clock
}

TEST_F(DayClock, UnsubscribeDelegatesEmptiesEveryHook)
{
	Listen();
	// A short frame lets the listener subscribe without ending the day.
	Frames(1, 0.1f);
	TimerPanel::UnsubscribeDelegates();
	for(auto *hook : {&TimerPanel::OnBeforeDayEnd, &TimerPanel::OnDayEnd, &TimerPanel::OnAfterDayEnd,
			&TimerPanel::OnBattleTime, &TimerPanel::OnBattleEnded, &TimerPanel::OnIndividualBattleEnded})
		EXPECT_TRUE(hook->Empty());
}

// A game scene with a clock and a listener, a menu, and the way back to the
// menu as the pause menu takes it.
class ReturningToTheMenu : public TestWorld {
protected:
	ReturningToTheMenu()
	{
		// Registered first, so the menu is scene 0, the one BackToTheMenu loads.
		engine->AddScene("MainMenu", [](platform::Engine &e) { e.CreateObject("menu"); });
		// Runs at every load and points clock at the new scene's panel, since the previous one
		// goes with its scene.
		engine->AddScene("SampleScene", [this](platform::Engine &e) {
			auto &clockObject = e.CreateObject("TimerPanel");
			clock = &clockObject.AddComponent<TimerPanel>();
			clock->dayLength = 1;
			auto &listener = e.CreateObject("listener").AddComponent<HookListener>();
			listener.heard = &journal;
			listener.clock = clock;
		});
	}
	void BackToTheMenu()
	{
		// The pause and the hooks are shared by all clocks, so both are cleared before the scene
		// is left.
		TimerPanel::SetPause(false);
		TimerPanel::UnsubscribeDelegates();
		engine->LoadScene(0);
		Frames(1);
	}
	TimerPanel *clock = nullptr;
};

TEST_F(ReturningToTheMenu, EachHandlerRunsOncePerDayEndInTheNextGame)
{
	for(int game = 0; game < 3; ++game) {
		engine->LoadScene("SampleScene");
		Frames(1, 0.5f);
		TimerPanel::SetPause(true);
		BackToTheMenu();
	}
	engine->LoadScene("SampleScene");
	// Half of the one-second day: the listener subscribes and no day ends. The second half ends
	// it, and a handler left from the three earlier games would add extra entries.
	Frames(1, 0.5f);
	journal.clear();
	Frames(1, 0.5f);
	EXPECT_EQ(journal, (std::vector<std::string>{"before 1", "day end 2", "after 2", "battle time 2"}));
	EXPECT_FALSE(TimerPanel::paused) << "the way back cleared the pause";
}

} // namespace
