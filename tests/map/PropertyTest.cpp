/*
 * Follows a property through a game: its first garrison, happiness, daily yields, orders,
 * upgrades, label and arrows. The fixture puts properties on a map and Frames(1) gets them
 * started; after that a test overwrites the counts it needs and raises the timer's events, which
 * carry the day from its end through the battle list to the end of the battles. A recording
 * component takes the battle manager's place, so tests can see which properties are handed over
 * and with which record.
 */
#include "MapWorld.h"
#include "HookDriver.h"

#include "core/TimerPanel.h"
#include "map/BattleList.h"

#include "platform/Log.h"

#include <limits>
#include <vector>

namespace {

// Records what the properties put on the day's battle list.
class RecordingBattleList : public platform::Component, public BattleList {
public:
	// Keeps each call as its own entry, in the order of arrival, and fights nothing, so a property
	// listed twice would show up as two entries.
	void AddBattleProperty(Property &property, const BattleInformation &record) override
	{
		listed.push_back({&property, record});
	}
	struct Entry {
		// Points at the property on the map itself, so a test can compare addresses instead of
		// names.
		Property *property;
		BattleInformation record;
	};
	std::vector<Entry> listed;
};

class PropertyTest : public MapWorld {
protected:
	// Fills in the level 1 yields only, so the figures count as long as the property stays at its
	// first level.
	static void SetProduction(Property &property, int gold, int food, int building, int soldiers)
	{
		property.goldLevel1 = gold;
		property.foodLevel1 = food;
		property.buildingLevel1 = building;
		property.soldierLevel1 = soldiers;
	}
};

TEST_F(PropertyTest, NewGameGarrisonsAreFourteenWhenHeldAndTenToNineteenOtherwise)
{
	// With ten equally likely counts, sixty draws miss a given one with a chance of 0.9 to the
	// power of 60, about 0.2 percent, so both ends of the range can be expected to turn up.
	std::vector<Property *> foreign;
	auto &held = Add("Held", Kingdom::Blue, PropertyType::Village, true);
	for(int i = 0; i < 60; ++i)
		foreign.push_back(&Add("Foreign " + std::to_string(i), Kingdom::Red));
	Frames(1);

	EXPECT_EQ(held.GetSoldiers(SoldierType::InProperty), 14);
	bool sawTen = false, sawNineteen = false;
	for(Property *property : foreign) {
		int garrison = property->GetSoldiers(SoldierType::InProperty);
		EXPECT_GE(garrison, 10);
		EXPECT_LE(garrison, 19);
		sawTen |= garrison == 10;
		sawNineteen |= garrison == 19;
	}
	EXPECT_TRUE(sawTen && sawNineteen);
	EXPECT_EQ(held.OriginalKingdom(), Kingdom::Blue);
}

TEST_F(PropertyTest, HappinessFollowsTheFoodStockAndStaysWithinBounds)
{
	struct Case {
		int food;
		float before, after;
	};
	// A stock of 0 or less costs 2 points and one above 10000 brings 1, while 5 and 10000 itself
	// change nothing. The result is held between 0 and 100: from 1 the loss ends at 0, not -1.
	for(Case c : {Case{0, 60, 58}, Case{-40, 1, 0}, Case{10000, 60, 60}, Case{10001, 60, 61}, Case{10001, 100, 100},
			 Case{5, 60, 60}}) {
		auto &property = Add("P", Kingdom::Blue, PropertyType::Village, true);
		property.happiness = c.before;
		game->Food = c.food;
		property.ProcessHappiness();
		EXPECT_FLOAT_EQ(property.happiness, c.after) << "food " << c.food;
	}
}

TEST_F(PropertyTest, EachPropertySeesTheRunningFoodStockOfTheDayEnd)
{
	auto &first = Add("First", Kingdom::Blue, PropertyType::Village, true);
	auto &second = Add("Second", Kingdom::Blue, PropertyType::Farm, true);
	auto &foreign = Add("Foreign", Kingdom::Red, PropertyType::Farm);
	SetProduction(first, 1, -5, 2, 0);
	SetProduction(second, 3, 10, 4, 0);
	SetProduction(foreign, 100, 100, 100, 3);
	Frames(1);
	// Stocks and garrison are set after the first frame, because by then a new game has dealt out
	// its own garrisons.
	game->Gold = 0;
	game->Food = 3;
	game->Building = 0;
	foreign.happiness = 50;
	foreign.SetSoldiers(SoldierType::InProperty, 10);
	foreign.SetSoldiers(SoldierType::ToGetOut, 4);

	Raise(TimerPanel::OnDayEnd);
	Raise(TimerPanel::OnAfterDayEnd);
	Raise(TimerPanel::OnBattleEnded);

	// A property adds its own food before its happiness is judged. The first brings the stock from
	// 3 to -2 and drops from 60 to 58; the second lifts it to 8 and stays at 60. In the other
	// order the stock would be 13 and then 8, and neither would lose anything.
	EXPECT_FLOAT_EQ(first.happiness, 58);
	EXPECT_FLOAT_EQ(second.happiness, 60);
	EXPECT_EQ(game->Food, 8);
	// The GameManager's own day-end step runs first and only forecasts.
	EXPECT_EQ(game->Gold, 4);
	// The two held properties bring 2 + 4; the foreign farm's 100 stays out.
	EXPECT_EQ(game->Building, 6);
	// The food stock is the player's, so it leaves a foreign property's happiness alone, but that
	// property still sends off its leaving soldiers and takes in its recruits.
	EXPECT_FLOAT_EQ(foreign.happiness, 50);
	EXPECT_EQ(foreign.GetSoldiers(SoldierType::InProperty), 10 - 4 + 3);
	EXPECT_EQ(foreign.GetSoldiers(SoldierType::ToGetOut), 0);
}

TEST_F(PropertyTest, TwoOrdersOnOneDayListThePropertyOnceUnderTheLastRecord)
{
	auto &battles = Create("BattleManager").AddComponent<RecordingBattleList>();
	auto &target = Add("Target", Kingdom::Red);
	auto &quiet = Add("Quiet", Kingdom::Red);
	Frames(1);

	// The attackers add up to 4 + 6 = 10, while the kingdom and the last number come from the
	// second order. The order for 0 soldiers must not replace that record, and soldiers added to
	// the garrison of the quiet property are no attack.
	target.AddSoldiers(SoldierType::Enemy, 4, {Kingdom::Blue, Kingdom::Red, 4, 12});
	target.AddSoldiers(SoldierType::Enemy, 6, {Kingdom::Green, Kingdom::Red, 6, 11});
	target.AddSoldiers(SoldierType::Enemy, 0, {Kingdom::Orange, Kingdom::Red, 0, 1});
	quiet.AddSoldiers(SoldierType::InProperty, 5, {Kingdom::Orange, Kingdom::Red, 5, 1});
	Raise(TimerPanel::OnAfterDayEnd);

	ASSERT_EQ(battles.listed.size(), 1u);
	EXPECT_EQ(battles.listed[0].property, &target);
	EXPECT_EQ(battles.listed[0].record, (BattleInformation{Kingdom::Green, Kingdom::Red, 10, 11}));
	// Handing over the battle uses up the record, so it can't be listed again from old data; the
	// 10 attackers stay in place for the fight.
	EXPECT_FALSE(target.AttackInformation().has_value());
	EXPECT_FALSE(quiet.AttackInformation().has_value());
	EXPECT_EQ(target.GetSoldiers(SoldierType::Enemy), 10);
}

// A hostile save can put any count in a garrison: the sums stop at the ends
// of a count rather than wrapping a garrison's sign.
TEST_F(PropertyTest, SoldierCountsStopAtTheEndsOfACount)
{
	constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
	constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
	Create("BattleManager").AddComponent<RecordingBattleList>();
	auto &target = Add("Target", Kingdom::Red);
	Frames(1);

	target.SetSoldiers(SoldierType::Enemy, kTop);
	// The top plus 5 doesn't fit in 32 bits, so the sum has to stay at the top.
	target.AddSoldiers(SoldierType::Enemy, 5, {Kingdom::Blue, Kingdom::Red, 5, 1});
	EXPECT_EQ(target.GetSoldiers(SoldierType::Enemy), kTop);

	// Taking 5 from one above the bottom would end four below it.
	target.SetSoldiers(SoldierType::InProperty, kBottom + 1);
	target.RemoveSoldiers(SoldierType::InProperty, 5);
	EXPECT_EQ(target.GetSoldiers(SoldierType::InProperty), kBottom);

	// The leaving soldiers are subtracted from a garrison that is already negative: -10 minus the
	// top lies nine below the bottom, so the day's step needs the same limit as the direct calls.
	target.SetSoldiers(SoldierType::InProperty, -10);
	target.SetSoldiers(SoldierType::ToGetOut, kTop);
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_EQ(target.GetSoldiers(SoldierType::InProperty), kBottom);
}

// Orders and invasions always record their attack; attackers that come
// without one are a fault, reported, and fought by nobody, least of all by
// their own kingdom.
TEST_F(PropertyTest, AttackersWithoutARecordMakeNoBattle)
{
	auto &battles = Create("BattleManager").AddComponent<RecordingBattleList>();
	auto &target = Add("Target", Kingdom::Red);
	Frames(1);
	// Setting the count directly brings in attackers without the record that AddSoldiers takes
	// along.
	target.SetSoldiers(SoldierType::Enemy, 5);
	platform::LogCapture log;
	Raise(TimerPanel::OnAfterDayEnd);

	EXPECT_TRUE(battles.listed.empty());
	// The stray attackers are dropped, so they can't be counted into a later attack.
	EXPECT_EQ(target.GetSoldiers(SoldierType::Enemy), 0);
	EXPECT_TRUE(log.Contains("Target: 5 attackers wait without an attack record"));
}

TEST_F(PropertyTest, LevelUpAndPricesFollowTheLevel)
{
	auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
	farm.goldToLevel2 = 100, farm.foodToLevel2 = 20, farm.buildingToLevel2 = 50;
	farm.goldToLevel3 = 300, farm.foodToLevel3 = 60, farm.buildingToLevel3 = 150;
	// Counts only the events that carry the expected property, so a raise with another one would
	// leave the count short.
	struct Witness {
		Property *expected;
		int raised = 0;
		void OnUpgraded(Property &upgraded) { raised += &upgraded == expected; }
	} witness{&farm};
	farm.OnUpgraded.Subscribe<&Witness::OnUpgraded>(&witness);

	EXPECT_EQ(farm.GetUpgradeInformations(), (UpgradeInformations{100, 20, 50}));
	// The argument decides whether subscribers hear of the upgrade: with false the level changes
	// silently, with true the event is raised.
	farm.LevelUp(false);
	EXPECT_EQ(farm.Level(), Level::Level2);
	EXPECT_EQ(witness.raised, 0);
	EXPECT_EQ(farm.GetUpgradeInformations(), (UpgradeInformations{300, 60, 150}));
	farm.LevelUp(true);
	EXPECT_EQ(farm.Level(), Level::Level3);
	EXPECT_EQ(witness.raised, 1);
	EXPECT_FALSE(farm.GetUpgradeInformations().has_value());
	EXPECT_FALSE(farm.Upgradable());
	// Level 3 is the last, so a further call raises nothing and the count stays at 1.
	farm.LevelUp(true);
	EXPECT_EQ(witness.raised, 1);

	// A level outside the three has a price of zeros instead of none. LevelUp leaves it at 7 yet
	// still raises the event, which takes the count to 2.
	farm.SetLevel(static_cast<Level>(7));
	EXPECT_EQ(farm.GetUpgradeInformations(), UpgradeInformations{});
	farm.LevelUp(true);
	EXPECT_EQ(witness.raised, 2);
	EXPECT_EQ(static_cast<int>(farm.Level()), 7);
	EXPECT_EQ(farm.GetInfo().Gold, 0);
	// Above level 3 the yield is that of level 3, here 9.
	farm.goldLevel3 = 9;
	EXPECT_EQ(farm.GetCurrentResource(Resource::Gold), 9);

	farm.SetLevel(Level::Level1);
	// Level 1 has a next level with a price, so it is the lost hold alone that rules out the
	// upgrade.
	farm.dominated = false;
	EXPECT_FALSE(farm.Upgradable());
}

TEST_F(PropertyTest, LabelShowsTheGarrisonInTheHoldersColour)
{
	UseLabels();
	auto &held = Add("Held", Kingdom::Blue, PropertyType::Village, true, {3, 4, 0});
	auto &foreign = Add("Foreign", Kingdom::Red);
	Frames(1);

	auto *label = held.NumSoldierLabel();
	ASSERT_NE(label, nullptr);
	// The label is a child of the battle canvas, not of the property, and yet has to stand at the
	// property's place in the world.
	EXPECT_EQ(label->Parent(), game->CanvasBattle.Get());
	EXPECT_EQ(label->WorldPosition(), (platform::Vector3{3, 4, 0}));
	auto *controller = label->GetComponent<NumSoldiersTextController>();
	EXPECT_EQ(controller->Owner.Get(), &held.gameObject());
	EXPECT_EQ(label->GetComponent<platform::Text>()->text, "14");
	EXPECT_EQ(label->GetComponent<platform::Text>()->color, controller->AllyTextColor);
	auto *foreignText = foreign.NumSoldierLabel()->GetComponent<platform::Text>();
	// A foreign garrison is drawn between 10 and 19, so the expected text is built from the count.
	EXPECT_EQ(foreignText->text, std::to_string(foreign.GetSoldiers(SoldierType::InProperty)));
	EXPECT_EQ(foreignText->color, controller->EnemyTextColor);
}

TEST_F(PropertyTest, EveryLinkGetsAnArrowEachWay)
{
	UseTestArrows();
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &b = Add("B", Kingdom::Red);
	auto &c = Add("C", Kingdom::Red);
	Link(a, b);
	Link(b, c);
	Frames(1);

	ASSERT_EQ(a.ArrowsComingOut.size(), 1u);
	ASSERT_EQ(b.ArrowsComingOut.size(), 2u);
	EXPECT_EQ(a.ArrowsComingIn.size(), 1u);
	// The kind of an arrow depends on who holds its two ends. From the held A to the red B it is
	// Battle and the way back is Abort; between B and C, both foreign, it is Disabled. B's arrows
	// come in the order in which its links were made.
	EXPECT_EQ(a.ArrowsComingOut[0]->GetTipo(), ArrowType::Battle);
	EXPECT_EQ(b.ArrowsComingOut[0]->GetTipo(), ArrowType::Abort);
	EXPECT_EQ(b.ArrowsComingOut[1]->GetTipo(), ArrowType::Disabled);
	EXPECT_EQ(a.ArrowsComingOut[0]->gameObject().Parent(), game->EditButtons.Get());
}

} // namespace
