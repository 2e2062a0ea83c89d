#include "ScreenShapes.h"
#include "TestWorld.h"

#include "core/GameManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneList.h"
#include "ui/PropertyWindow.h"
#include "ui/Section.h"
#include "ui/SectionManager.h"
#include "ui/UiLayout.h"
#include "platform/render/Camera.h"
#include "ui/Tutorial.h"

#include "platform/Log.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace {

using platform::Rect;

Rect RectOf(platform::GameObject &object)
{
	return object.GetComponent<platform::RectTransform>()->ScreenRect();
}

bool Overlap(Rect a, Rect b)
{
	return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

platform::Canvas *CanvasAbove(platform::GameObject &object)
{
	for(auto *at = &object; at; at = at->Parent())
		if(auto *canvas = at->GetComponent<platform::Canvas>())
			return canvas;
	return nullptr;
}

// The shipped scenes as a run builds them, on each window shape a player
// may hold.
class GameScreenLayout : public TestWorld {
protected:
	GameScreenLayout()
	{
		SaveSystem::newGame = true;
		RegisterScenes(*engine, FB_CONTENT_DIR);
	}
	~GameScreenLayout() override { platform::Viewport::SetCurrent(platform::Viewport{}); }

	void Load(const char *scene)
	{
		engine->LoadScene(scene);
		Frames(2);
	}
	platform::GameObject &Widget(const std::string &name)
	{
		for(auto *canvas : engine->FindObjectsOfType<platform::Canvas>())
			if(auto *found = UiLayout::Find(canvas->gameObject(), name))
				return *found;
		throw std::logic_error("no widget named " + name);
	}

	platform::LogCapture quiet;
};

// The round pause button and the speed control beside it stand in the
// top-right corner over every section; on the list pages they keep clear of
// their headings and rows.
TEST_F(GameScreenLayout, ThePauseButtonKeepsClearOfTheListPagesHeadingsAndRows)
{
	Load(GameScene::Name);
	auto &pause = Widget("pauseButton");
	auto &speed = Widget("speedButton");
	auto *sections = engine->FindObjectOfType<SectionManager>();
	ASSERT_NE(sections, nullptr);
	int pages = 0;
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		for(const auto &section : sections->sections) {
			auto *heading = UiLayout::Find(section->gameObject(), "heading");
			auto *rows = UiLayout::Find(section->gameObject(), "rows");
			if(!heading || !rows)
				continue;
			++pages;
			section->show(1, 0);
			for(auto *button : {&pause, &speed}) {
				const std::string where = shape.name + std::string(", ") + section->gameObject().Name() + ", " + button->Name();
				EXPECT_FALSE(Overlap(RectOf(*button), RectOf(*heading))) << where;
				EXPECT_FALSE(Overlap(RectOf(*button), RectOf(*rows))) << where;
			}
		}
	}
	EXPECT_EQ(pages, 9) << "the property, event and history pages on three shapes";
}

// The end screens' shade covers the whole screen, the bars, the windows
// and a phone's notch included.
TEST_F(GameScreenLayout, TheEndScreensShadeTheWholeScreenOverEverythingOfTheGame)
{
	Load(GameScene::Name);
	auto *game = engine->FindObjectOfType<GameManager>();
	ASSERT_NE(game, nullptr);
	ASSERT_TRUE(game->GameOverPanel);
	auto &screen = game->GameOverPanel->gameObject();
	auto *canvas = CanvasAbove(screen);
	ASSERT_NE(canvas, nullptr);
	int below = 0;
	for(auto *other : engine->FindObjectsOfType<platform::Canvas>()) {
		const std::string name = other->gameObject().Name();
		if(name == "CanvasTopBar" || name == "CanvasPropertyWindows" || name == "CanvasHUD" || name == "BattleWindow") {
			++below;
			EXPECT_GT(canvas->sortingOrder, other->sortingOrder) << name;
		}
	}
	EXPECT_GE(below, 3) << "the top bar, the property windows and the sections at least";
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		EXPECT_EQ(RectOf(screen), platform::Viewport::Current().Screen()) << shape.name;
	}
}

// The shades behind the windows over the game and the menu cover the whole
// screen, a phone's notch and gesture bar included, while the windows stay
// in its safe part.
TEST_F(GameScreenLayout, TheShadesBehindTheWindowsCoverTheWholeScreen)
{
	struct Case {
		const char *scene, *shade, *window;
	};
	for(const Case &c : {Case{GameScene::Name, "shade", "panel"}, Case{GameScene::Name, "promptShade", "panel"},
			Case{MainMenuScene::Name, "shade", "scroll"}}) {
		SCOPED_TRACE(std::string(c.scene) + ", " + c.shade);
		platform::Viewport::SetCurrent(platform::Viewport{});
		Load(c.scene);
		platform::Viewport::SetCurrent(platform::Viewport::Fit(1080, 2400, {0, 120, 0, 60}));
		const auto &screen = platform::Viewport::Current();
		auto &shade = Widget(c.shade);
		EXPECT_EQ(RectOf(shade), screen.Screen());
		ASSERT_NE(shade.Parent(), nullptr);
		auto *window = UiLayout::Find(*shade.Parent(), c.window);
		ASSERT_NE(window, nullptr);
		Rect inside = RectOf(*window), safe = screen.SafeScreen();
		EXPECT_GE(inside.y, safe.y);
		EXPECT_LE(inside.y + inside.height, safe.y + safe.height);
	}
}

// Every control a finger may press is at least 44 reference pixels each
// way on the 720-wide screen: the game screen with a property window open,
// and the main menu.
TEST_F(GameScreenLayout, EveryButtonIsBigEnoughForAThumb)
{
	auto check = [this](const char *where) {
		int buttons = 0;
		for(auto *button : engine->FindObjectsOfType<platform::Button>()) {
			++buttons;
			Rect rect = RectOf(button->gameObject());
			EXPECT_GE(rect.width, 44) << where << ": " << button->gameObject().Name();
			EXPECT_GE(rect.height, 44) << where << ": " << button->gameObject().Name();
		}
		EXPECT_GT(buttons, 10) << where;
	};
	Load(GameScene::Name);
	auto *registry = engine->FindObjectOfType<PropertyManager>();
	ASSERT_NE(registry, nullptr);
	ASSERT_FALSE(registry->Propriedades.empty());
	ASSERT_NE(PropertyWindow::ShowFor(*registry->Propriedades.front()), nullptr);
	Frames(1);
	check("game");
	Load(MainMenuScene::Name);
	check("main menu");
}

// Every tutorial page that speaks of a control lays its lit outline over
// that control's own rectangle, on the screen and clear of the page's card,
// at each window shape a player may hold; the castle's page finds the
// player's castle on the map.
TEST_F(GameScreenLayout, EachTutorialPagesOutlineLiesOnItsControl)
{
	Load(GameScene::Name);
	auto *tutorial = engine->FindObjectOfType<Tutorial>();
	ASSERT_NE(tutorial, nullptr);
	// The day stands still under the tutorial, as it does for a player.
	TimerPanel::SetPause(true);
	int pointed = 0;
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		Rect screenArea = platform::RectTransform::ReferenceScreen();
		for(std::size_t i = 1; i < tutorial->screens.size(); ++i) {
			auto &screen = tutorial->screens[i];
			if(screen.pointWidget.empty() && !screen.pointCastle)
				continue;
			++pointed;
			// As the page shows: its section's step, the camera's flight to
			// the castle and the fade.
			tutorial->StartSequence(tutorial->ShowScreen(static_cast<std::int32_t>(i)));
			Frames(15, 0.1f);
			ASSERT_TRUE(screen.marker && screen.marker->gameObject().ActiveSelf()) << shape.name << ", page " << i;
			Rect marker = screen.marker->ScreenRect();
			Rect target;
			if(screen.pointCastle) {
				auto found = tutorial->TargetOf(screen);
				ASSERT_TRUE(found);
				target = *found;
				const Property *castle = nullptr;
				for(const auto &property : PropertyManager::Instance().Propriedades)
					if(!castle && property->dominated && property->mainProperty)
						castle = property.Get();
				ASSERT_NE(castle, nullptr);
				auto at = platform::Camera::Main()->WorldToScreenPoint(castle->gameObject().WorldPosition().XY());
				EXPECT_NEAR(target.Center().x, at.x, 0.5f) << shape.name;
				EXPECT_NEAR(target.Center().y, at.y, 0.5f) << shape.name;
			}
			else
				target = RectOf(Widget(screen.pointWidget));
			const float pad = tutorial->markerPadding;
			EXPECT_NEAR(marker.x, target.x - pad, 0.5f) << shape.name << ", " << screen.pointWidget;
			EXPECT_NEAR(marker.y, target.y - pad, 0.5f) << shape.name << ", " << screen.pointWidget;
			EXPECT_NEAR(marker.width, target.width + 2 * pad, 0.5f) << shape.name << ", " << screen.pointWidget;
			EXPECT_NEAR(marker.height, target.height + 2 * pad, 0.5f) << shape.name << ", " << screen.pointWidget;
			EXPECT_TRUE(Overlap(target, screenArea)) << shape.name << ", " << screen.pointWidget << " is off the screen";
			// The card that tells of the control leaves its outline in sight.
			auto *card = UiLayout::Find(*screen.object, "card");
			ASSERT_NE(card, nullptr) << "page " << i;
			EXPECT_FALSE(Overlap(marker, RectOf(*card)))
				<< shape.name << ", page " << i << " (" << (screen.pointCastle ? "playerCastle" : screen.pointWidget)
				<< "): its outline lies under the card";
			screen.object->SetActive(false);
		}
	}
	EXPECT_EQ(pointed, 3 * 8) << "eight pages point, on three shapes";
}

} // namespace
