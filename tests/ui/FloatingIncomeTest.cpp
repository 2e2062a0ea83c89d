#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/FloatingIncome.h"
#include "ui/SoldierPanel.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"

#include <array>

namespace {

// The shipped game scene, no happening to come up, and the day's floating
// income as the player would see it.
class ShippedIncome : public TestWorld {
protected:
	ShippedIncome()
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		KHappeningManager::Instance().HappenningChance = 0;
		clock = engine->FindObjectOfType<TimerPanel>();
		income = engine->FindObjectOfType<FloatingIncome>();
		camera = platform::Camera::Main();
	}
	~ShippedIncome() override { SoldierPanel::isEditButtonsEnable = false; }

	// The stocks' change over one day end, and the floating numbers' sums.
	struct Day {
		std::array<std::int64_t, 3> paid{}, floated{};
	};
	Day EndTheDay()
	{
		auto &game = GameManager::Instance();
		std::array<std::int64_t, 3> before{game.Gold, game.Building, game.Food};
		clock->RiseNewDay();
		Day day;
		std::array<std::int64_t, 3> after{game.Gold, game.Building, game.Food};
		for(std::size_t i = 0; i < 3; ++i)
			day.paid[i] = after[i] - before[i];
		for(const auto &shown : income->LastDay())
			day.floated[static_cast<std::size_t>(shown.resource)] += shown.amount;
		return day;
	}

	TimerPanel *clock = nullptr;
	FloatingIncome *income = nullptr;
	platform::Camera *camera = nullptr;
};

// With the whole realm in view, what floats up from the properties adds up
// to what the day end paid into each stock, and every number fades away.
TEST_F(ShippedIncome, TheFloatingNumbersAddUpToTheDaysIncome)
{
	ASSERT_NE(income, nullptr);
	camera->orthographicSize = 400;
	Frames(1);
	auto day = EndTheDay();
	EXPECT_FALSE(income->LastDay().empty());
	EXPECT_EQ(day.floated, day.paid);
	EXPECT_GT(income->Rising(), 0u);
	Frames(static_cast<int>(income->seconds * 60) + 2);
	EXPECT_EQ(income->Rising(), 0u);
}

// Only the properties in view show theirs, and none while troop editing is on.
TEST_F(ShippedIncome, OnlyPropertiesInViewShowTheirIncomeAndNoneInTroopEditing)
{
	ASSERT_NE(income, nullptr);
	camera->orthographicSize = 1;
	Frames(1);
	EndTheDay();
	platform::Vector2 centre = camera->Position(), half = camera->HalfExtents();
	for(const auto &shown : income->LastDay()) {
		auto at = shown.property->gameObject().WorldPosition();
		EXPECT_LE(std::fabs(at.x - centre.x), half.x);
		EXPECT_LE(std::fabs(at.y - centre.y), half.y);
	}
	std::size_t held = 0;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		held += property->dominated;
	EXPECT_LT(income->LastDay().size(), 3 * held);

	Frames(2 * 60);
	camera->orthographicSize = 400;
	SoldierPanel::isEditButtonsEnable = true;
	Frames(1);
	EndTheDay();
	EXPECT_TRUE(income->LastDay().empty());
	EXPECT_EQ(income->Rising(), 0u);
}

} // namespace
