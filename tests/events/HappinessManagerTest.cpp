/*
 * Checks how battle results and the events' total move GameManager's Happiness. Results go in
 * through FakeTally, TimerPanel's battle end or day end is raised, and the tests read back the
 * happiness and the list of lasting modifiers. Each battle counts 5 up or down, and a day's net
 * value is applied at once and again at later battle ends until its turns run out.
 */
#include "TestWorld.h"
#include "HookDriver.h"

#include "core/BattleTally.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"

#include <vector>

namespace {

// The day's battles as the test sets them.
class FakeTally : public platform::Component, public BattleTally {
public:
	std::int32_t NumberOfBattlesWonByThePlayerLastTurn() const override { return won; }
	std::int32_t NumberOfBattlesLostByThePlayerLastTurn() const override { return lost; }
	std::int32_t won = 0, lost = 0;
};

class HappinessWorld : public TestWorld {
protected:
	HappinessWorld()
	{
		game = &Create("GameManager").AddComponent<GameManager>();
		tally = &Create("Battles").AddComponent<FakeTally>();
		happiness = &Create("HappinessManager").AddComponent<HappinessManager>();
		Frames(1);
		// Set after the first frame, so the tests start from 50 whatever start-up left there.
		game->Happiness = 50;
	}

	// One day's battle end with these results; the happiness after it.
	float BattleEnd(std::int32_t won, std::int32_t lost)
	{
		// The tally has to be set first, because the battle end reads it.
		tally->won = won, tally->lost = lost;
		TimerPanel::OnBattleEnd();
		return game->Happiness;
	}

	GameManager *game = nullptr;
	FakeTally *tally = nullptr;
	HappinessManager *happiness = nullptr;
};

TEST_F(HappinessWorld, ADaysBattlesMoveHappinessAtThisAndTheNextFourBattleEnds)
{
	EXPECT_FLOAT_EQ(BattleEnd(2, 1), 55);
	ASSERT_EQ(happiness->battleEffectsOverHappiness.size(), 1u);
	EXPECT_FLOAT_EQ(happiness->battleEffectsOverHappiness[0].happinessModifier, 5);
	std::vector<float> after;
	for(int day = 0; day < 5; ++day)
		after.push_back(BattleEnd(0, 0));
	// The net of 2 won and 1 lost is +5. It made 55 on the first day and is applied four more
	// times, up to 75; the fifth quiet day adds nothing.
	EXPECT_EQ(after, (std::vector<float>{60, 65, 70, 75, 75}));
	EXPECT_TRUE(happiness->battleEffectsOverHappiness.empty());
	EXPECT_EQ(happiness->BattlesWonInGame(), 2);
	EXPECT_EQ(happiness->BattlesLostInGame(), 1);
}

TEST_F(HappinessWorld, AWinAndALossMakeAModifierOfZeroThatStillLives)
{
	EXPECT_FLOAT_EQ(BattleEnd(1, 1), 50);
	for(int day = 0; day < 4; ++day)
		BattleEnd(0, 0);
	EXPECT_EQ(happiness->battleEffectsOverHappiness.size(), 0u);
	BattleEnd(1, 1);
	for(int day = 0; day < 3; ++day)
		BattleEnd(0, 0);
	// The modifier has 4 turns left after its own day, and three quiet days bring that to 1. Its
	// value is 0, so only the list can show that it is still counted down.
	ASSERT_EQ(happiness->battleEffectsOverHappiness.size(), 1u);
	EXPECT_EQ(happiness->battleEffectsOverHappiness[0].numberOfTurns, 1);
}

TEST_F(HappinessWorld, TwoBusyDaysCountDownApartTheOlderAppliedFirst)
{
	BattleEnd(1, 0); // +5, then 4 to come
	// The older +5 is applied a second time, then the new day's three losses at -5 each, which
	// leaves 45.
	EXPECT_FLOAT_EQ(BattleEnd(0, 3), 55 + 5 - 15);
	ASSERT_EQ(happiness->battleEffectsOverHappiness.size(), 2u);
	EXPECT_FLOAT_EQ(happiness->battleEffectsOverHappiness[0].happinessModifier, 5);
	EXPECT_EQ(happiness->battleEffectsOverHappiness[0].numberOfTurns, 3);
	EXPECT_FLOAT_EQ(happiness->battleEffectsOverHappiness[1].happinessModifier, -15);
	EXPECT_EQ(happiness->battleEffectsOverHappiness[1].numberOfTurns, 4);
}

TEST_F(HappinessWorld, TheEventsTotalIsAddedAtTheDayEndUnclamped)
{
	game->Happiness = 10;
	game->HappinessNextEventModifier = -12.5f;
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_FLOAT_EQ(game->Happiness, -2.5f);
	game->HappinessNextEventModifier = 200;
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_FLOAT_EQ(game->Happiness, 197.5f);
}

TEST_F(HappinessWorld, WithNoTurnsAModifierIsAppliedAtEveryBattleEndFromThenOn)
{
	happiness->numberOfTurnsBattlesAffectHappiness = 0;
	BattleEnd(1, 0);
	for(int day = 0; day < 20; ++day)
		BattleEnd(0, 0);
	// The count starts at 0 and is already -1 after the first battle end, so it never arrives at 0
	// to be removed. One battle day and 20 quiet ones apply +5 21 times, giving 155.
	EXPECT_FLOAT_EQ(game->Happiness, 50 + 21 * 5);
	ASSERT_EQ(happiness->battleEffectsOverHappiness.size(), 1u);
	EXPECT_EQ(happiness->battleEffectsOverHappiness[0].numberOfTurns, -21);
}

} // namespace
