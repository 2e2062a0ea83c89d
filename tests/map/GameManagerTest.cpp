/*
 * Tests the economy of the player's kingdom on a small map built by the fixture. A test adds
 * properties with chosen yields, sets the game's stocks by hand, then calls a day step or raises a
 * timer event and checks the stocks, the forecast for the next day or the garrison.
 */
#include "MapWorld.h"
#include "HookDriver.h"

#include "core/TimerPanel.h"

#include "platform/Log.h"

namespace {

class EconomyTest : public MapWorld {};

// The share is taken in single precision: 0.7 times 10 is 7 there, while
// the same product in double floors to 6.
TEST_F(EconomyTest, PopulationGrowsByTheFoodShareRoundedDown)
{
	struct Case {
		float coefficient;
		std::int32_t food, growth;
	};
	// The share is floored, not cut towards zero: 0.1 of -5 is -0.5 and costs one inhabitant.
	for(auto [coefficient, food, growth] :
		{Case{0.1f, 35, 3}, Case{0.1f, -5, -1}, Case{0.1f, 9, 0}, Case{0.7f, 10, 7}}) {
		auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
		farm.foodLevel1 = food;
		registry->CollectProperties();
		game->foodInfluenceOverPopulationCoefficient = coefficient;
		game->Population = 10;
		game->OnDayEnd();
		EXPECT_EQ(game->Population, 10 + growth) << coefficient << " of food " << food;
		EXPECT_EQ(game->FoodNext, food);
		// The map outlives the loop's rounds, so the farm is given up here; otherwise its 35 food
		// would add to the next case's -5.
		farm.dominated = false;
	}
}

TEST_F(EconomyTest, UpgradesArePaidOnlyWhenEveryStockCoversThePrice)
{
	game->Gold = 100, game->Food = 50, game->Building = 70;
	// Food is one short while gold and building match exactly. The later success needs all 100
	// gold and 70 building, so it also shows that a refusal takes nothing.
	EXPECT_FALSE(game->ConsumeItens(UpgradeInformations{100, 51, 70}));
	EXPECT_FALSE(game->ConsumeItens(std::nullopt));
	EXPECT_EQ(game->Food, 50);
	EXPECT_TRUE(game->ConsumeItens(UpgradeInformations{100, 50, 70}));
	EXPECT_EQ(game->Gold, 0);
	EXPECT_EQ(game->Food, 0);
	EXPECT_EQ(game->Building, 0);
}

TEST_F(EconomyTest, HoldingEveryMainPropertyWinsEvenAtAnOddLevel)
{
	auto &castle = Add("Castle", Kingdom::Blue, PropertyType::Castle, true);
	castle.goldLevel1 = 50;
	auto &other = Add("Other castle", Kingdom::Red, PropertyType::Castle);
	Frames(1);
	platform::LogCapture log;

	// Level 0 has no yield of its own, so the 50 gold of level 1 stays out of the forecast.
	castle.SetLevel(static_cast<Level>(0));
	other.SetDominated(true, false);
	game->UpdateComsumption();

	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "GAME WON"), 1);
	EXPECT_EQ(game->GoldNext, 0);
}

TEST_F(EconomyTest, WithoutABattleManagerTheBattlesEndAtOnce)
{
	auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
	farm.soldierLevel1 = 2;
	Frames(1);

	Raise(TimerPanel::OnBattleTime);
	// A held property starts with 14 soldiers and the end of the battles adds the farm's 2.
	EXPECT_EQ(farm.GetSoldiers(SoldierType::InProperty), 16);
}

} // namespace
