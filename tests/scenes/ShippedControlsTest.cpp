#include "TestWorld.h"

#include "camera/CameraMovement.h"
#include "camera/MapView.h"
#include "core/HudInfoManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/PropertyWindow.h"
#include "ui/SectionManager.h"
#include "ui/SoldierPanel.h"
#include "core/TimerPanel.h"
#include "map/StartingKingdomController.h"
#include "warfare/BattleManager.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

namespace {

// The controls of the shipped game scene, started with the test's seed:
// what its design values make of a finger, a pinch and a tap.
class ShippedControls : public TestWorld {
protected:
	ShippedControls()
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		movement = CameraMovement::OnMainCamera();
		camera = platform::Camera::Main();
	}

	// Two fingers over open map at `y`, `from` pixels apart, moved to `to`
	// apart in ten even steps.
	void Pinch(float from, float to, float y = 700)
	{
		auto &input = engine->Input();
		input.PointerDown(1, {360 - from / 2, y});
		input.PointerDown(2, {360 + from / 2, y});
		Frames(1);
		for(int step = 1; step <= 10; ++step) {
			float apart = from + (to - from) * static_cast<float>(step) / 10;
			input.PointerMove(1, {360 - apart / 2, y});
			input.PointerMove(2, {360 + apart / 2, y});
			Frames(1);
		}
		input.PointerUp(1, {360 - to / 2, y});
		input.PointerUp(2, {360 + to / 2, y});
		Frames(1);
	}

	void Tap(platform::Vector2 at)
	{
		engine->Input().PointerDown(0, at);
		Frames(1);
		engine->Input().PointerUp(0, at);
		Frames(1);
	}
	// The soldier section with troop editing on, as the player gets there.
	void StartTroopEditing()
	{
		engine->FindObjectOfType<SectionManager>()->SelectSection(SectionManager::SoldierSection);
		Frames(30);
		engine->FindObjectOfType<SoldierPanel>()->ToggleEditButtons();
		Frames(30);
	}
	// Between the top bar and the troop-editing bar over the tab bar.
	// Below the top bar and above the tab bar, clear of the speed and pause
	// buttons in the top-right corner.
	static bool OnOpenMap(platform::Vector2 screen)
	{
		bool underCornerButtons = screen.x > 490 && screen.y < 290;
		return screen.x > 10 && screen.x < 710 && screen.y > 200 && screen.y < 1000 && !underCornerButtons;
	}
	static std::vector<BattleArrowController *> ShownArrows()
	{
		std::vector<BattleArrowController *> shown;
		for(const auto &property : PropertyManager::Instance().Propriedades)
			for(const auto &out : property->ArrowsComingOut)
				if(auto *arrow = dynamic_cast<BattleArrowController *>(out.Get());
						arrow && (arrow->GetTipo() == ArrowType::Arrow || arrow->GetTipo() == ArrowType::Battle))
					shown.push_back(arrow);
		return shown;
	}

	CameraMovement *movement = nullptr;
	platform::Camera *camera = nullptr;
};

// A pinch across half the screen's width spans about the whole zoom range,
// and a small one zooms a little instead of jumping to a limit.
TEST_F(ShippedControls, APinchAcrossHalfTheScreenSpansTheZoomRange)
{
	ASSERT_NE(movement, nullptr);
	ASSERT_NE(camera, nullptr);
	float range = movement->MaxDist - movement->MinDist;
	camera->orthographicSize = movement->MinDist;
	Pinch(370, 10);
	EXPECT_GT(camera->orthographicSize, movement->MaxDist - 0.15f * range);

	float before = camera->orthographicSize;
	Pinch(100, 136);
	float change = before - camera->orthographicSize;
	EXPECT_GT(change, 0.05f * range);
	EXPECT_LT(change, 0.2f * range);
}

// At the starting zoom every arrow in sight is large and takes a tap on its
// own centre, and a castle's centre is the castle's, which troop editing
// leaves alone: the arrows over it do not answer.
TEST_F(ShippedControls, InTroopEditingEachArrowAnswersAtItsCentreAndACastlesCentreOpensNone)
{
	StartTroopEditing();
	auto &box = SendTroopsBox::Instance();
	float perUnit = camera->PixelsPerUnit();
	int arrowsTried = 0, castlesTried = 0;
	for(auto *arrow : ShownArrows()) {
		auto *target = arrow->gameObject().GetComponentInChildren<platform::MapTapTarget>();
		ASSERT_NE(target, nullptr);
		auto *picture = target->gameObject().GetComponent<platform::SpriteRenderer>();
		EXPECT_GE(picture->size->x * perUnit, 48) << "a finger's width at the starting zoom";
		EXPECT_GE(picture->size->y * perUnit, 72);
		platform::Vector2 at = camera->WorldToScreenPoint(target->WorldCenter());
		if(!OnOpenMap(at))
			continue;
		SCOPED_TRACE(arrow->Source()->gameObject().Name() + " -> " + arrow->Destination()->gameObject().Name());
		Tap(at);
		EXPECT_TRUE(box.IsActivated());
		EXPECT_EQ(box.CurrentSourceArrow(), arrow);
		box.CancelOperation();
		Frames(30);
		++arrowsTried;
	}
	for(const auto &property : PropertyManager::Instance().Propriedades) {
		platform::Vector2 at = camera->WorldToScreenPoint(property->gameObject().WorldPosition().XY());
		if(!property->mainProperty || !OnOpenMap(at))
			continue;
		SCOPED_TRACE(property->gameObject().Name());
		Tap(at);
		EXPECT_FALSE(box.IsActivated());
		++castlesTried;
	}
	EXPECT_GE(arrowsTried, 8);
	EXPECT_GE(castlesTried, 1);
}

// The first view puts the player's kingdom in the middle of the map between
// the top bar and the tab bar, wherever those bars are laid out.
TEST_F(ShippedControls, TheFirstViewCentresTheKingdomBetweenTheBars)
{
	auto *topBar = engine->FindObjectOfType<HudInfoManager>()->gameObject().GetComponent<platform::RectTransform>();
	auto *tabBar = engine->FindObjectOfType<SectionManager>()->gameObject().Parent()->FindChild("Tabs");
	ASSERT_NE(tabBar, nullptr);
	platform::Rect top = topBar->ScreenRect(), tabs = tabBar->GetComponent<platform::RectTransform>()->ScreenRect();
	platform::Rect visible = MapView::Visible(*engine);
	EXPECT_FLOAT_EQ(visible.y, top.y + top.height);
	EXPECT_FLOAT_EQ(visible.y + visible.height, tabs.y);

	platform::Vector2 sum;
	int held = 0;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property->dominated) {
			sum = sum + property->gameObject().WorldPosition().XY();
			++held;
		}
	ASSERT_GT(held, 0);
	platform::Vector2 centre = sum * (1.0f / static_cast<float>(held));
	platform::Vector2 expected = movement->Clamped(MapView::CameraPositionShowing(*camera, centre, visible.Center()));
	EXPECT_NEAR(camera->Position().x, expected.x, 1e-3);
	EXPECT_NEAR(camera->Position().y, expected.y, 1e-3);
}

// Whichever property is tapped, near the middle of the realm or at its
// edge, its window leaves its picture and its soldier count in sight.
TEST_F(ShippedControls, APropertysWindowNeverHidesItsProperty)
{
	for(const auto &property : PropertyManager::Instance().Propriedades) {
		SCOPED_TRACE(property->gameObject().Name());
		auto *window = PropertyWindow::ShowFor(*property);
		ASSERT_NE(window, nullptr);
		Frames(5, 0.15f); // past the flight
		float perUnit = camera->PixelsPerUnit();
		platform::Vector2 at = camera->WorldToScreenPoint(property->gameObject().WorldPosition().XY());
		platform::Vector2 half = property->gameObject().GetComponent<platform::SpriteRenderer>()->size * (perUnit / 2);
		auto *label = property->NumSoldierLabel()->GetComponentInChildren<platform::Text>(true);
		platform::Vector2 count = camera->WorldToScreenPoint(label->gameObject().WorldPosition().XY());
		platform::Rect area = window->gameObject().GetComponent<platform::RectTransform>()->ScreenRect();
		platform::Rect visible = MapView::Visible(*engine);
		for(platform::Vector2 point : {at + platform::Vector2{-half.x, -half.y}, at + half, count})
			EXPECT_FALSE(area.Contains(point)) << point.x << ", " << point.y;
		EXPECT_TRUE(visible.Contains(at)) << at.x << ", " << at.y;
		window->Close();
		Frames(3, 0.15f);
	}
}

// Troop editing switched on while the day's battles play keeps the clock
// paused once they are over: the end of the battles must not clear the pause
// the edit switch holds.
TEST_F(ShippedControls, TroopEditingSwitchedOnDuringTheBattlesKeepsTheClockPausedAfterThem)
{
	auto *battles = engine->FindObjectOfType<BattleManager>();
	auto *clock = engine->FindObjectOfType<TimerPanel>();
	ASSERT_NE(battles, nullptr);
	ASSERT_NE(clock, nullptr);
	Property *foreign = nullptr;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property->kingdom != StartingKingdomController::Instance().PlayerKingdom()) {
			foreign = property.Get();
			break;
		}
	ASSERT_NE(foreign, nullptr);
	battles->AddBattleProperty(*foreign,
		{StartingKingdomController::Instance().PlayerKingdom(), foreign->kingdom, 3, 1});
	battles->BeginBattles();
	Frames(1);
	ASSERT_TRUE(battles->Fighting());

	StartTroopEditing();
	ASSERT_TRUE(SoldierPanel::isEditButtonsEnable);
	for(int frame = 0; frame < 60 * 60 && battles->Fighting(); ++frame)
		Frames(1);
	ASSERT_FALSE(battles->Fighting());

	EXPECT_TRUE(TimerPanel::paused);
	float time = clock->GetTime();
	int day = clock->GetCurrentDay();
	Frames(3 * 60);
	EXPECT_EQ(clock->GetTime(), time);
	EXPECT_EQ(clock->GetCurrentDay(), day);
}

} // namespace
