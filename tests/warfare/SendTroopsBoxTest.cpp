#include "WarfareWorld.h"
#include "HookDriver.h"

#include "platform/ui/CanvasGroup.h"

namespace {

// The player's Home (garrison 10) next to a foreign Camp and a held Farm;
// the computer's Raider next to Home.
class SendTroopsTest : public WarfareWorld {
protected:
	void SetUp() override
	{
		auto &dialogObject = Create("SendTroopsBox");
		dialogObject.AddComponent<platform::CanvasGroup>();
		dialog = &dialogObject.AddComponent<SendTroopsBox>();
		label = &Create("Count", &dialogObject).AddComponent<platform::Text>();
		dialog->numberOfSoldiersText = label;
		home = &Add("Home", Kingdom::Blue, PropertyType::Village, true);
		camp = &Add("Camp", Kingdom::Red);
		farm = &Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
		raider = &Add("Raider", Kingdom::Red);
		Link(*home, *camp);
		Link(*home, *farm);
		Link(*raider, *home);
		Frames(1);
		SetGarrison(*home, 10);
	}

	void Open(Property &from, Property &to)
	{
		auto &arrow = ArrowBetween(from, to);
		dialog->Activate(&arrow, arrow.OpositeArrow());
	}
	void Order(Property &from, Property &to, int soldiers)
	{
		Open(from, to);
		dialog->AddSoldiers(soldiers);
		dialog->ConfirmSoldiers();
	}
	std::int32_t Committed(const Property &property) const { return property.GetSoldiers(SoldierType::ToGetOut); }

	SendTroopsBox *dialog = nullptr;
	platform::Text *label = nullptr;
	Property *home = nullptr, *camp = nullptr, *farm = nullptr, *raider = nullptr;
};

TEST_F(SendTroopsTest, OpensClosedAndShowsTheArrowsOrder)
{
	auto *group = dialog->gameObject().GetComponent<platform::CanvasGroup>();
	EXPECT_EQ(group->alpha, 0);
	EXPECT_FALSE(group->interactable);
	EXPECT_FALSE(dialog->IsActivated());

	ArrowBetween(*home, *camp).SetSoldiersToBeTransfered(5);
	Open(*home, *camp);
	EXPECT_TRUE(dialog->IsActivated());
	EXPECT_TRUE(group->interactable && group->blocksRaycasts);
	EXPECT_EQ(label->text, "5");
	Frames(30);
	EXPECT_FLOAT_EQ(group->alpha, 1);

	dialog->CancelOperation();
	Open(*home, *farm);
	EXPECT_EQ(dialog->NumberOfSoldiers(), 0);
}

TEST_F(SendTroopsTest, StepsAreClampedByTheArrowsKind)
{
	ArrowBetween(*home, *farm).SetSoldiersToBeTransfered(3); // 7 left for the camp
	ArrowBetween(*raider, *home).SetSoldiersToBeTransfered(5);
	struct Case {
		Property *from, *to;
		std::vector<int> steps;
		int count;
	};
	const Case cases[] = {
		{home, camp, {5}, 5},
		{home, camp, {5, 5}, 7},      // beyond what Home can spare: the most it can send
		{home, camp, {20, -3}, 4},
		{home, camp, {2, -5}, 0},     // never below 0
		{home, farm, {5, 5}, 10},     // starts from its own order of 3, may take all 10
		{home, raider, {1}, 1},       // Abort: takes back from the Raider's attack
		{home, raider, {4, 4}, 5},    // ... but never more than it ordered
		{camp, raider, {5}, 0},       // Disabled: nothing moves
		{camp, raider, {-5}, 0},
	};
	for(std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(i);
		const auto &c = cases[i];
		if(c.from == camp) {
			auto &disabled = ArrowBetween(*camp, *home);
			disabled.SetTipo(ArrowType::Disabled);
			dialog->Activate(&disabled, disabled.OpositeArrow());
		}
		else if(c.to == raider) {
			auto &abort = ArrowBetween(*home, *raider);
			abort.SetTipo(ArrowType::Abort); // as seen from the player's side of a foreign attack
			dialog->Activate(&abort, &ArrowBetween(*raider, *home));
		}
		else
			Open(*c.from, *c.to);
		for(int step : c.steps)
			dialog->AddSoldiers(step);
		EXPECT_EQ(dialog->NumberOfSoldiers(), c.count);
		EXPECT_EQ(label->text, std::to_string(c.count));
		dialog->CancelOperation();
	}
}

TEST_F(SendTroopsTest, ConfirmSetsTheOrderAndTheCommittedCountIsTheSumOfOrders)
{
	Order(*home, *camp, 4);
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 4);
	EXPECT_EQ(Committed(*home), 4);
	EXPECT_FALSE(dialog->IsActivated());
	EXPECT_EQ(label->text, "0");

	Order(*home, *farm, 99);
	EXPECT_EQ(ArrowBetween(*home, *farm).GetSoldiersToBeTransfered(), 6);
	EXPECT_EQ(Committed(*home), 10);

	// Reopening starts from the order; lowering it frees soldiers.
	Open(*home, *camp);
	EXPECT_EQ(dialog->NumberOfSoldiers(), 4);
	dialog->AddSoldiers(-4);
	dialog->ConfirmSoldiers();
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 0);
	EXPECT_EQ(Committed(*home), 6);
}

TEST_F(SendTroopsTest, RetargetingCarriesNoCountTheNewSourceCannotSpare)
{
	Open(*home, *camp);
	dialog->AddSoldiers(9);
	SetGarrison(*farm, 2);
	Open(*farm, *home); // no order there: the working count of 9 stays
	EXPECT_EQ(dialog->NumberOfSoldiers(), 9);
	dialog->ConfirmSoldiers();
	EXPECT_EQ(ArrowBetween(*farm, *home).GetSoldiersToBeTransfered(), 2);
	EXPECT_EQ(Committed(*farm), 2);
}

TEST_F(SendTroopsTest, AbortTakesSoldiersBackFromTheOppositeAttack)
{
	auto &attack = ArrowBetween(*raider, *home);
	attack.SetSoldiersToBeTransfered(5);
	raider->SetSoldiers(SoldierType::ToGetOut, 5);
	auto &abort = ArrowBetween(*home, *raider);
	abort.SetTipo(ArrowType::Abort);
	dialog->Activate(&abort, &attack);
	dialog->AddSoldiers(3);
	dialog->ConfirmSoldiers();
	EXPECT_EQ(attack.GetSoldiersToBeTransfered(), 2);
	EXPECT_EQ(Committed(*raider), 2);
	EXPECT_EQ(abort.GetSoldiersToBeTransfered(), 0);
}

TEST_F(SendTroopsTest, CancelAndDisabledChangeNoOrder)
{
	Order(*home, *camp, 3);
	Open(*home, *camp);
	dialog->AddSoldiers(5);
	dialog->CancelOperation();
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 3);
	EXPECT_EQ(Committed(*home), 3);
	EXPECT_FALSE(dialog->IsActivated());
	EXPECT_EQ(dialog->CurrentSourceArrow(), nullptr);

	auto &disabled = ArrowBetween(*camp, *home);
	disabled.SetTipo(ArrowType::Disabled);
	dialog->Activate(&disabled, disabled.OpositeArrow());
	dialog->ConfirmSoldiers();
	EXPECT_EQ(disabled.GetSoldiersToBeTransfered(), 0);
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 3);
}

// Whatever the player does in the dialog, the day end takes out of each
// property exactly what its orders put elsewhere.
TEST_F(SendTroopsTest, SoldiersLeavingAPropertyEqualSoldiersItsOrdersDeliver)
{
	auto &hub = Add("Hub", Kingdom::Blue, PropertyType::Village, true);
	std::vector<Property *> around;
	for(int i = 0; i < 4; ++i) {
		around.push_back(&Add("Around" + std::to_string(i), Kingdom::Blue, PropertyType::Village, i % 2 == 0));
		Link(hub, *around.back());
	}
	Frames(1);
	SetGarrison(hub, 12);
	const int steps[][2] = {{0, 5}, {1, 9}, {2, 3}, {0, -2}, {3, 50}, {1, 1}, {2, 7}, {0, 4}};
	for(const auto &step : steps) {
		Open(hub, *around[static_cast<std::size_t>(step[0])]);
		dialog->AddSoldiers(step[1]);
		dialog->ConfirmSoldiers();
		ASSERT_EQ(Committed(hub), SendTroopsBox::OrdersOf(hub));
		ASSERT_LE(Committed(hub), 12);
	}

	std::int32_t arrivals = 0, attackers = 0;
	for(Property *neighbour : around)
		arrivals -= Garrison(*neighbour);
	Raise(TimerPanel::OnDayEnd);
	for(Property *neighbour : around) {
		arrivals += Garrison(*neighbour);
		attackers += neighbour->GetSoldiers(SoldierType::Enemy);
	}
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_EQ(12 - Garrison(hub), arrivals + attackers);
	EXPECT_GE(Garrison(hub), 0);
	EXPECT_EQ(Committed(hub), 0);
}

// Order all ten against the camp, then give Home up: the order is taken back
// first, so all ten go to the held farm and nobody marches at the day end.
TEST_F(SendTroopsTest, AGiveUpTakesTheOrdersBackBeforeHandingOutTheGarrison)
{
	Order(*home, *camp, 10);
	Order(*home, *farm, 0);
	std::int32_t farmBefore = Garrison(*farm);
	ASSERT_TRUE(home->SetDominated(false, true));
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 0);
	EXPECT_EQ(Committed(*home), 0);
	EXPECT_EQ(Garrison(*farm), farmBefore + 10);

	DayEnd();
	EXPECT_EQ(Garrison(*home), 0);
	EXPECT_EQ(camp->GetSoldiers(SoldierType::Enemy), 0);
	EXPECT_EQ(battles->NumberOfBattlesWonByThePlayerLastTurn(), 0);
	EXPECT_EQ(Garrison(*farm), farmBefore + 10);
}

} // namespace
