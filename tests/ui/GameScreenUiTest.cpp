#include "map/MapWorld.h"

#include "core/HudInfoManager.h"
#include "ui/GameScreenUi.h"
#include "ui/PropertyWindow.h"
#include "ui/WorldMapController.h"

#include "platform/ui/Canvas.h"

namespace {

class GameScreenUiTest : public MapWorld {};

// What the scene builder gets from one call: the bar drives the day clock's
// fill, and a tap on a property opens a window on the windows' canvas,
// which draws over the top bar.
TEST_F(GameScreenUiTest, InstallWiresTheTopBarTheWindowsAndTheMapSurface)
{
	auto &clock = Create("TimerPanel").AddComponent<TimerPanel>();
	clock.dayLength = 10;
	auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
	GameScreenUi::Install(*engine, *registry, clock, FB_CONTENT_DIR);
	Frames(1);

	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	ASSERT_NE(hud, nullptr);
	EXPECT_EQ(hud->currentDate->text, "dia 0");
	ASSERT_TRUE(clock.passedTime);
	EXPECT_EQ(clock.passedTime->gameObject().Parent(), &hud->gameObject());
	EXPECT_NE(engine->FindObjectOfType<WorldMapController>(), nullptr);

	ASSERT_TRUE(registry->tapHandler);
	registry->tapHandler(farm);
	auto *window = engine->FindObjectOfType<PropertyWindow>();
	ASSERT_NE(window, nullptr);
	auto *windows = window->gameObject().Parent()->GetComponent<platform::Canvas>();
	auto *bar = hud->gameObject().Parent()->GetComponent<platform::Canvas>();
	EXPECT_GT(windows->sortingOrder, bar->sortingOrder);
}

} // namespace
