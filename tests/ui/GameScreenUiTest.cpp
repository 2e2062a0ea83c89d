#include "map/MapWorld.h"
#include "HookDriver.h"

#include "ShippedContent.h"
#include "scenes/SectionsBuilder.h"

#include "core/HudInfoManager.h"
#include "scenes/GameScreenUi.h"
#include "ui/Section.h"
#include "ui/SectionManager.h"
#include "ui/UiLayout.h"
#include "ui/PropertyWindow.h"
#include "ui/WorldMapController.h"

#include "platform/render/Viewport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <string>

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
	const auto &content = ShippedContent();
	GameScreenUi::Install(*engine, *registry, clock, {content.topBar, content.propertyWindow, content.texts});
	Frames(1);

	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	ASSERT_NE(hud, nullptr);
	EXPECT_EQ(hud->currentDate->text, "Dia 1");
	ASSERT_TRUE(clock.passedTime);
	EXPECT_EQ(clock.passedTime->gameObject().Parent(), &hud->gameObject());
	EXPECT_NE(engine->FindObjectOfType<WorldMapController>(), nullptr);

	ASSERT_EQ(registry->OnPropertyTapped.Count(), 1u);
	Raise(registry->OnPropertyTapped, farm);
	auto *window = engine->FindObjectOfType<PropertyWindow>();
	ASSERT_NE(window, nullptr);
	auto *windows = window->gameObject().Parent()->GetComponent<platform::Canvas>();
	auto *bar = hud->gameObject().Parent()->GetComponent<platform::Canvas>();
	EXPECT_GT(windows->sortingOrder, bar->sortingOrder);
}

// The game screen on any window shape: the top bar and the tab bar hold
// the top and the bottom of the safe area at a readable 720 wide in the
// middle, the property window stands above the tab bar, and the hidden
// sections lie off the screen, however wide it is. The reference screen
// keeps the layout it always had.
TEST_F(GameScreenUiTest, TheBarsHoldTheEdgesOfTheSafeAreaOnEveryScreen)
{
	struct Case {
		const char *name;
		float width, height;
		platform::Insets safeArea;
	};
	auto &clock = Create("TimerPanel").AddComponent<TimerPanel>();
	auto &farm = Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
	GameScreenUi::Install(*engine, *registry, clock, {ShippedContent().topBar, ShippedContent().propertyWindow, ShippedContent().texts});
	auto &hudCanvas = Create("CanvasHUD");
	hudCanvas.AddComponent<platform::Canvas>().keepToSafeArea = true;
	auto &sections = SectionsBuilder::Build(hudCanvas, ShippedContent().sections, nullptr, nullptr);
	Frames(1);
	Raise(registry->OnPropertyTapped, farm);
	auto *window = engine->FindObjectOfType<PropertyWindow>();
	ASSERT_NE(window, nullptr);
	auto rectOf = [](platform::GameObject &object) {
		return object.GetComponent<platform::RectTransform>()->ScreenRect();
	};
	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	auto *tabs = UiLayout::Find(hudCanvas, "Tabs");
	ASSERT_NE(tabs, nullptr);

	for(Case c : {Case{"reference", 720, 1280, {}}, Case{"tall phone", 1080, 2400, {0, 120, 0, 60}},
			Case{"landscape", 1280, 720, {}}}) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(c.width, c.height, c.safeArea));
		sections.PrepareAll();
		sections.sections[static_cast<std::size_t>(sections.currentSection)]->show(1, 0);
		const auto &screen = platform::Viewport::Current();
		const platform::Rect safe = screen.SafeScreen();
		platform::Rect top = rectOf(hud->gameObject()), bottom = rectOf(*tabs), popup = rectOf(window->gameObject());
		EXPECT_FLOAT_EQ(top.y, safe.y) << c.name;
		EXPECT_FLOAT_EQ(top.width, 720) << c.name;
		EXPECT_FLOAT_EQ(top.Center().x, screen.size.x / 2) << c.name;
		EXPECT_FLOAT_EQ(bottom.y + bottom.height, safe.y + safe.height) << c.name;
		EXPECT_FLOAT_EQ(bottom.width, 720) << c.name;
		EXPECT_FLOAT_EQ(bottom.Center().x, screen.size.x / 2) << c.name;
		EXPECT_LE(popup.y + popup.height, bottom.y) << c.name;
		EXPECT_GE(popup.y, top.y + top.height) << c.name;
		for(std::size_t i = 0; i < sections.sections.size(); ++i) {
			platform::Rect page = sections.sections[i]->Rect()->ScreenRect();
			bool shown = static_cast<std::int32_t>(i) == sections.currentSection;
			bool offScreen = page.x >= screen.size.x || page.x + page.width <= 0;
			EXPECT_EQ(offScreen, !shown) << c.name << " section " << i;
		}
		if(std::string(c.name) == "reference") {
			EXPECT_EQ(top, (platform::Rect{0, 0, 720, 184}));
			EXPECT_EQ(bottom, (platform::Rect{0, 1160, 720, 120}));
		}
	}
	platform::Viewport::SetCurrent(platform::Viewport{});
}

} // namespace
