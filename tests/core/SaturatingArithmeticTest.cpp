#include "map/MapWorld.h"

#include "core/TimerPanel.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, StopsAtTheEndsInsteadOfWrapping)
{
	EXPECT_EQ(platform::SaturatingAdd(Most, 1), Most);
	EXPECT_EQ(platform::SaturatingAdd(Least, -1), Least);
	EXPECT_EQ(platform::SaturatingSubtract(Least, 1), Least);
	EXPECT_EQ(platform::SaturatingSubtract(0, Least), Most);
	EXPECT_EQ(platform::SaturatingAdd(40, -2), 38);
	EXPECT_EQ(platform::SaturatingFloor(1e30), Most);
	EXPECT_EQ(platform::SaturatingFloor(-1e30), Least);
	EXPECT_EQ(platform::SaturatingFloor(std::nan("")), 0);
	EXPECT_EQ(platform::SaturatingFloor(-2.5), -3);
}

class SaturatingGame : public MapWorld {};

// The day, the population and the stocks at the ends of their range: UBSan
// stops the run on an overflow, so getting here at all is the check.
TEST_F(SaturatingGame, TheDayThePopulationAndTheStocksHoldAtTheirEnds)
{
	auto &clock = Create("TimerPanel").AddComponent<TimerPanel>();
	clock.currentDay = Most;
	auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
	farm.foodLevel1 = 1000;
	farm.goldLevel1 = 1000;
	game->foodInfluenceOverPopulationCoefficient = 1e30f;
	game->Population = Most - 5;
	game->Gold = Most - 10;
	Frames(1);
	clock.RiseNewDay();
	EXPECT_EQ(clock.currentDay, Most);
	EXPECT_EQ(game->Population, Most);
	EXPECT_EQ(game->Gold, Most);
}

} // namespace
