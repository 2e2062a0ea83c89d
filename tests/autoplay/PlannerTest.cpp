#include "warfare/WarfareWorld.h"

#include "autoplay/GreedyPlanner.h"
#include "autoplay/PlayerHands.h"
#include "autoplay/RealmView.h"
#include "autoplay/TurtlePlanner.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small realm of the player's (Blue) properties and the computer's, with
// the real arrows and send-troops dialog. The stocks are empty, so no
// strategy upgrades anything and every move is a troop order.
class PlannerTest : public WarfareWorld {
protected:
	PlannerTest()
	{
		dialog = &Create("SendTroopsBox").AddComponent<SendTroopsBox>();
		game->Gold = game->Food = game->Building = 0;
	}

	Property &Held(const std::string &name, std::int32_t soldiers, PropertyType type = PropertyType::Village)
	{
		auto &property = Add(name, Kingdom::Blue, type, true);
		pending.push_back({&property, soldiers});
		return property;
	}
	Property &Foreign(const std::string &name, std::int32_t soldiers, PropertyType type = PropertyType::Village)
	{
		auto &property = Add(name, Kingdom::Red, type, false);
		pending.push_back({&property, soldiers});
		return property;
	}
	// Starts the realm and puts the garrisons the test asked for.
	void Begin()
	{
		Frames(1);
		for(auto [property, soldiers] : pending)
			SetGarrison(*property, soldiers);
	}
	void Play(Planner &planner, std::int32_t day = 1)
	{
		PlayerHands hands(*engine);
		planner.PlayDay(hands, RealmView(Kingdom::Blue), day);
	}
	static std::int32_t Order(Property &from, Property &to) { return ArrowBetween(from, to).GetSoldiersToBeTransfered(); }

	SendTroopsBox *dialog = nullptr;
	std::vector<std::pair<Property *, std::int32_t>> pending;
};

TEST_F(PlannerTest, GreedyAttacksTheWeakestNeighbourItCanBeat)
{
	// Home keeps half of Keep's 40 and can send 40: enough for Fort (20
	// defenders) and Hut (8), not for Keep; Shed has 3 defenders but only a
	// weak neighbour, Post, which cannot beat even those alone.
	auto &home = Held("Home", 60);
	auto &post = Held("Post", 2);
	auto &fort = Foreign("Fort", 20);
	auto &hut = Foreign("Hut", 8);
	auto &keep = Foreign("Keep", 40);
	auto &shed = Foreign("Shed", 3);
	Link(home, fort), Link(home, hut), Link(home, keep), Link(post, shed), Link(home, post);
	Begin();

	GreedyPlanner greedy;
	greedy.attacksPerDay = 1;
	platform::LogCapture quiet;
	Play(greedy);

	EXPECT_EQ(Order(post, shed), 0) << "Post alone cannot beat Shed";
	EXPECT_EQ(Order(home, keep), 0) << "Keep is beyond what Home can send";
	EXPECT_EQ(Order(home, fort), 0) << "one attack a day, and Fort is not the weakest";
	// The odds ask for 8 + 3 + 2 = 13 against 8, and a quarter more is sent.
	EXPECT_EQ(Order(home, hut), 16);
	EXPECT_EQ(home.GetSoldiers(SoldierType::ToGetOut), 16) << "the dialog commits what the order carries";
}

TEST_F(PlannerTest, GreedyJoinsNeighboursForATargetNoneCanBeatAlone)
{
	auto &left = Held("Left", 14);
	auto &right = Held("Right", 14);
	auto &camp = Foreign("Camp", 10);
	Link(left, camp), Link(right, camp);
	Begin();

	GreedyPlanner greedy;
	platform::LogCapture quiet;
	Play(greedy);

	// 10 defenders ask for 15 and 18 are sent; each source keeps half of
	// Camp's garrison, so each gives 9 of its 14.
	EXPECT_EQ(Order(left, camp), 9);
	EXPECT_EQ(Order(right, camp), 9);
}

TEST_F(PlannerTest, GreedyKeepsItsCastleStrongEnoughToHold)
{
	auto &castle = Held("Castle", 40, PropertyType::Castle);
	auto &weak = Foreign("Weak", 5);
	auto &strong = Foreign("Strong", 20);
	Link(castle, weak), Link(castle, strong);
	Begin();

	GreedyPlanner greedy;
	platform::LogCapture quiet;
	Play(greedy);

	// Holding against 20 takes 26, so 14 may go: enough for Weak's 5 (9
	// asked, 11 sent), not for Strong.
	EXPECT_EQ(Order(castle, weak), 11);
	EXPECT_GE(Garrison(castle) - castle.GetSoldiers(SoldierType::ToGetOut), 26);
	EXPECT_EQ(Order(castle, strong), 0);
}

TEST_F(PlannerTest, TurtleReinforcesItsCastlesAndAttacksOnlyLate)
{
	// Field lies between the castle and the enemy; Farm is two steps away.
	auto &castle = Held("Castle", 10, PropertyType::Castle);
	auto &field = Held("Field", 30);
	auto &farm = Held("Farm", 20, PropertyType::Farm);
	auto &camp = Foreign("Camp", 4);
	Link(castle, field), Link(field, farm), Link(field, camp);
	Begin();

	TurtlePlanner turtle;
	platform::LogCapture quiet;
	Play(turtle, 1);
	EXPECT_EQ(Order(field, camp), 0) << "no attack before day " << turtle.attackFromDay;
	EXPECT_EQ(Order(field, castle), 28) << "Field keeps half of Camp's 4";
	EXPECT_EQ(Order(farm, field), 20) << "Farm, out of harm's way, sends all one step nearer";

	// Later the castle keeps its guard and the rest goes out to fight.
	for(auto *arrow : {&ArrowBetween(field, castle), &ArrowBetween(farm, field)})
		PlayerHands(*engine).Order(*arrow, 0);
	SetGarrison(castle, turtle.castleGuard + 20);
	Play(turtle, turtle.attackFromDay);
	EXPECT_EQ(Order(field, camp), 10) << "4 defenders ask for 8 and a quarter more goes";
	EXPECT_EQ(Order(field, castle), 0);
	EXPECT_EQ(Order(castle, field), 20) << "what the castle spares beyond its guard walks to the frontier";
}

} // namespace
