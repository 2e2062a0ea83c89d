/*
 * Checks how computer-run properties react to the game's clock and to the player: invading at day
 * end, matching an upgrade, and drawing soldiers from quarters after a battle. Each test builds
 * properties, runs a frame, sets the soldier counts, then raises TimerPanel events by hand and
 * reads the counts back. Garrisons are set after that frame and just before the event they are
 * meant for. Raising OnDayEnd alone shows an invasion as committed but not yet departed.
 */
#include "WarfareWorld.h"
#include "HookDriver.h"

#include "warfare/EnemyUpgradeBehaviour.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/RequestReinforcements.h"

#include "scenes/StartOrder.h"

#include <limits>

namespace {

class InvasionTest : public WarfareWorld {
protected:
	// A computer property with an invasion behaviour and `targets` held
	// neighbours.
	Property &Invader(PropertyType type, int targets)
	{
		auto &invader = Add("Invader", Kingdom::Red, type);
		invader.gameObject().AddComponent<InvasionBehaviour>();
		for(int i = 0; i < targets; ++i) {
			auto &held = Add("Held" + std::to_string(i), Kingdom::Blue, PropertyType::Village, true);
			Link(invader, held);
			// Index i is the property named "Held" plus i. The list grows with each call, so a
			// test that builds a second invader must clear it first.
			neighbours.push_back(&held);
		}
		return invader;
	}
	std::vector<Property *> neighbours;
};

TEST_F(InvasionTest, AttackerNeedsMoreThanHalfTheTargetsGarrisonUnlessItIsAQuarter)
{
	struct Case {
		PropertyType type;
		std::int32_t garrison, target;
		bool invades;
	};
	// The first two rows straddle the limit: 5 is more than half of 9, but exactly half of 10 is
	// not enough. A quarter skips that comparison, so 5 may march on 40.
	const Case cases[] = {
		{PropertyType::Village, 5, 9, true},
		{PropertyType::Village, 5, 10, false},
		{PropertyType::quarter, 5, 40, true},
		{PropertyType::quarter, 0, 0, false}, // nobody to send
	};
	for(const auto &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.target);
		// This has to come before the new invader is built and run, so that only this pass's
		// invader answers the events raised below.
		TimerPanel::UnsubscribeDelegates();
		neighbours.clear();
		auto &invader = Invader(c.type, 1);
		Frames(1);
		registry->invasionChancePerProperty = 2;
		SetGarrison(invader, c.garrison);
		SetGarrison(*neighbours[0], c.target);
		Raise(TimerPanel::OnDayEnd);

		// At day end the soldiers are counted twice, as enemies at the target and as leaving at
		// the invader. The invader's own garrison drops to 0 only at OnAfterDayEnd.
		EXPECT_EQ(neighbours[0]->GetSoldiers(SoldierType::Enemy), c.invades ? c.garrison : 0);
		EXPECT_EQ(invader.GetSoldiers(SoldierType::ToGetOut), c.invades ? c.garrison : 0);
		if(c.invades) {
			EXPECT_EQ(*neighbours[0]->AttackInformation(), BattleInformation(Kingdom::Red, Kingdom::Blue, c.garrison, c.target));
			Raise(TimerPanel::OnAfterDayEnd);
			EXPECT_EQ(Garrison(invader), 0);
		}
		engine->Destroy(invader.gameObject());
		for(Property *held : neighbours)
			engine->Destroy(held->gameObject());
		Frames(1);
	}
}

TEST_F(InvasionTest, NoInvasionWhenEveryTargetSendsSoldiersOrTheInvaderIsAttacked)
{
	auto &invader = Invader(PropertyType::quarter, 2);
	Frames(1);
	registry->invasionChancePerProperty = 2;
	// A neighbour that is sending soldiers out is no target, so marking both leaves the invader
	// nothing to choose.
	for(Property *held : neighbours)
		held->SetSoldiers(SoldierType::ToGetOut, 1);
	Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(invader.GetSoldiers(SoldierType::ToGetOut), 0);

	// Now one target is open, so only the 3 enemies at the invader can hold it back.
	neighbours[1]->SetSoldiers(SoldierType::ToGetOut, 0);
	invader.SetSoldiers(SoldierType::Enemy, 3);
	Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(invader.GetSoldiers(SoldierType::ToGetOut), 0);

	// With the attack gone, neighbours[1] is the single open target, which makes the choice
	// certain.
	invader.SetSoldiers(SoldierType::Enemy, 0);
	Raise(TimerPanel::OnDayEnd);
	EXPECT_GT(neighbours[1]->GetSoldiers(SoldierType::Enemy), 0);
	EXPECT_EQ(neighbours[0]->GetSoldiers(SoldierType::Enemy), 0);
}

TEST_F(InvasionTest, ChanceZeroNeverInvadesAndAHeldPropertyNever)
{
	auto &invader = Invader(PropertyType::quarter, 1);
	Frames(1);
	registry->invasionChancePerProperty = 0;
	// Repeated over 50 days because a single quiet day could be luck.
	for(int day = 0; day < 50; ++day)
		Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(neighbours[0]->GetSoldiers(SoldierType::Enemy), 0);

	// The chance that lets invasions through in the other tests is restored, so being held is what
	// stops this one.
	registry->invasionChancePerProperty = 2;
	invader.dominated = true;
	Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(neighbours[0]->GetSoldiers(SoldierType::Enemy), 0);
}

// The player's attack is delivered before the computer looks, so the
// attacked property stays home.
TEST_F(InvasionTest, APropertyThePlayerAttacksTodayDoesNotInvade)
{
	// The ranks are set before any property exists, so that they apply when the arrows and the
	// invasion behaviour start in the first frame.
	engine->SetStartRank<BattleArrowController>(StartOrder::Arrows);
	engine->SetStartRank<InvasionBehaviour>(StartOrder::Invasions);
	auto &invader = Invader(PropertyType::quarter, 1);
	// A second attacker of the player, whose arrow starts before the invasion.
	auto &other = Add("Other", Kingdom::Blue, PropertyType::Village, true);
	Link(other, invader);
	Frames(1);
	registry->invasionChancePerProperty = 2;
	ArrowBetween(other, invader).SetSoldiersToBeTransfered(3);
	Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(invader.GetSoldiers(SoldierType::Enemy), 3);
	EXPECT_EQ(invader.GetSoldiers(SoldierType::ToGetOut), 0);
}

class UpgradeAnswerTest : public WarfareWorld {};

TEST_F(UpgradeAnswerTest, APlayersUpgradeRaisesOneListedPropertyOfTheSameType)
{
	auto &answer = Create("Answer").AddComponent<EnemyUpgradeBehaviour>();
	auto &redCastle = Add("Red Castle", Kingdom::Red, PropertyType::Castle);
	auto &redMine = Add("Red Mine", Kingdom::Red, PropertyType::Mine);
	auto &redVillage = Add("Red Village", Kingdom::Red, PropertyType::Village);
	auto &myCastle = Add("My Castle", Kingdom::Blue, PropertyType::Castle, true);
	auto &myVillage = Add("My Village", Kingdom::Blue, PropertyType::Village, true);
	answer.myProperties = {&redCastle, &redMine, &redVillage};
	answer.ListenTo(myCastle);
	answer.ListenTo(myVillage);
	Frames(1);

	// Red Village is listed and shares the type, yet it is expected to stay at Level1.
	myVillage.LevelUp(true);
	EXPECT_EQ(redVillage.Level(), Level::Level1);

	myCastle.LevelUp(true);
	EXPECT_EQ(redCastle.Level(), Level::Level2);
	EXPECT_EQ(redMine.Level(), Level::Level1);
	myCastle.LevelUp(true);
	EXPECT_EQ(redCastle.Level(), Level::Level3);
	redCastle.dominated = true; // taken meanwhile: the list does not follow
	// Calls the handler directly, with the castle still in myProperties, so its dominated flag has
	// to be checked at the time of the answer.
	answer.OnPlayerUpgraded(myCastle);
	EXPECT_EQ(redCastle.Level(), Level::Level3);
}

class ReinforcementTest : public WarfareWorld {
protected:
	void SetUp() override
	{
		castle = &Add("Castle", Kingdom::Red, PropertyType::Castle);
		north = &Add("North", Kingdom::Red, PropertyType::quarter);
		south = &Add("South", Kingdom::Red, PropertyType::quarter);
		even = &Add("Even", Kingdom::Red, PropertyType::quarter);
		request = &castle->gameObject().AddComponent<RequestReinforcements>();
		request->neighborBarracks = {north, south, even};
		Frames(1);
	}
	void Set(int c, int n, int s, int e)
	{
		SetGarrison(*castle, c);
		SetGarrison(*north, n);
		SetGarrison(*south, s);
		SetGarrison(*even, e);
	}

	Property *castle = nullptr, *north = nullptr, *south = nullptr, *even = nullptr;
	RequestReinforcements *request = nullptr;
};

TEST_F(ReinforcementTest, QuartersAboveTheCastleGiveDownToItsCount)
{
	Set(10, 30, 20, 10);
	Raise(TimerPanel::OnBattleEnded);
	// 10 + 20 + 10 = 40. Both surpluses are measured against the castle's starting 10; measured
	// against the 30 it holds after North's gift, South's 20 would give nothing.
	EXPECT_EQ(Garrison(*castle), 40);
	EXPECT_EQ(Garrison(*north), 10);
	EXPECT_EQ(Garrison(*south), 10);
	EXPECT_EQ(Garrison(*even), 10); // as many as the castle: no help
}

// The quarter's surplus over a castle at the bottom of a count is more than a
// count holds: the transfer stops at the top instead of wrapping around.
TEST_F(ReinforcementTest, ASurplusBeyondACountIsHeldAtItsEnd)
{
	constexpr int bottom = std::numeric_limits<std::int32_t>::min();
	Set(bottom, 10, bottom, bottom);
	Raise(TimerPanel::OnBattleEnded);
	// The surplus is 10 + 2147483648, held at 2147483647, and -2147483648 + 2147483647 = -1. North
	// still ends on the castle's old count, not on 10 less the held amount.
	EXPECT_EQ(Garrison(*castle), -1);
	EXPECT_EQ(Garrison(*north), bottom);
}

TEST_F(ReinforcementTest, AsksEveryIntervalFromTheFirstBattleEndAndNeverWhenHeld)
{
	std::vector<int> castleAfter;
	for(int turn = 0; turn < 5; ++turn) {
		Set(10, 15, 0, 0);
		Raise(TimerPanel::OnBattleEnded);
		castleAfter.push_back(Garrison(*castle));
	}
	// Help arrives on turns 1, 3 and 5. The counts are reset before each event, so a 10 means the
	// castle did not ask.
	EXPECT_EQ(castleAfter, (std::vector<int>{15, 10, 15, 10, 15}));

	castle->dominated = true;
	Set(10, 15, 0, 0);
	// Turns 6 and 7: the second would be an asking turn, so two events are needed to show that a
	// held castle gets nothing. The counter runs on regardless, to 7.
	Raise(TimerPanel::OnBattleEnded);
	Raise(TimerPanel::OnBattleEnded);
	EXPECT_EQ(Garrison(*castle), 10);
	EXPECT_EQ(request->TurnCounter(), 7);

	north->dominated = true; // a quarter the player took no longer helps
	castle->dominated = false;
	// Turn 9 is the next asking turn. South and Even have fewer soldiers than the castle, so only
	// North could have helped.
	Set(10, 15, 0, 0);
	Raise(TimerPanel::OnBattleEnded);
	Raise(TimerPanel::OnBattleEnded);
	EXPECT_EQ(Garrison(*castle), 10);
}

} // namespace
