#include "audio/AudioTestWorld.h"
#include "camera/CameraMovement.h"
#include "ui/MapPanel.h"
#include "ui/PanelSwitcher.h"
#include "ui/SectionManager.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char *ChangeSection = "event:/ui/change section";

// A section that notes what the manager asks of it.
class NotingSection : public Section {
public:
	void OnShow() override { notes.push_back("show"); }
	void OnHide() override { notes.push_back("hide"); }
	void PrepareContent() override { notes.push_back("prepare"); }
	void UnprepareContent() override { notes.push_back("unprepare"); }

	std::vector<std::string> notes;
};

// A strip of five sections with their tab buttons, under a camera whose
// view is 10 world units high (128 reference pixels a unit).
class SectionTest : public AudioTestWorld {
protected:
	SectionTest()
	{
		auto &cameraObject = Create("Main Camera");
		camera = &cameraObject.AddComponent<platform::Camera>();
		camera->orthographicSize = 5;

		auto &hud = Create("CanvasHUD");
		for(int i = 0; i < 5; ++i) {
			auto &page = Create("Section " + std::to_string(i), &hud);
			auto &rect = page.AddComponent<platform::RectTransform>();
			rect.anchoredPosition.Set(&platform::Vector2::x, 720);
			auto &section = page.AddComponent<NotingSection>();
			auto &tab = Create("Tab " + std::to_string(i), &hud);
			tab.AddComponent<platform::Image>().picture = "design-time.svg";
			auto &switcher = tab.AddComponent<PanelSwitcher>();
			switcher.enabledSprite = "on.svg";
			switcher.disabledSprite = "off.svg";
			section.panelSwitcher = &switcher;
			strip.push_back(&section);
			tabs.push_back(tab.GetComponent<platform::Image>());
		}
		manager = &hud.AddComponent<SectionManager>();
		for(auto *section : strip)
			manager->sections.push_back(section);
		manager->currentSection = 1;
		Frames(1);
		Journal().Clear();
	}

	float X(int i) const { return strip[static_cast<std::size_t>(i)]->Rect()->anchoredPosition->x; }
	const std::vector<std::string> &Notes(int i) const { return strip[static_cast<std::size_t>(i)]->notes; }
	void ClearNotes()
	{
		for(auto *section : strip)
			section->notes.clear();
	}

	// One press of the mouse from `from` to `to` (reference pixels), held
	// for `heldFrames` frames of `frameTime`, then released.
	void Flick(platform::Vector2 from, platform::Vector2 to, int heldFrames, float frameTime)
	{
		engine->Input().PointerDown(0, from);
		Frames(1, frameTime);
		engine->Input().PointerMove(0, to);
		Frames(heldFrames - 1, frameTime);
		engine->Input().PointerUp(0, to);
		Frames(1, frameTime);
	}

	platform::Camera *camera = nullptr;
	SectionManager *manager = nullptr;
	std::vector<NotingSection *> strip;
	std::vector<platform::Image *> tabs;
};

TEST_F(SectionTest, AtStartOnlyTheCurrentSectionIsInPlaceAndItsTabEnabled)
{
	for(int i = 0; i < 5; ++i) {
		EXPECT_FLOAT_EQ(X(i), i == 1 ? 720.0f : 1440.0f) << i;
		EXPECT_EQ(tabs[static_cast<std::size_t>(i)]->picture, i == 1 ? "on.svg" : "off.svg") << i;
	}
	// Every section is hidden first; showing the current one prepares nothing
	// and plays no sound.
	EXPECT_EQ(Notes(1), (std::vector<std::string>{"hide", "show"}));
	EXPECT_EQ(Notes(2), (std::vector<std::string>{"hide"}));
	EXPECT_EQ(Journal().Starts(ChangeSection), 0);
}

TEST_F(SectionTest, ChangingToAFarSectionMovesOnlyTheTwoInvolved)
{
	ClearNotes();
	manager->SelectSection(4);
	EXPECT_EQ(manager->currentSection, 4);
	EXPECT_EQ(Journal().Starts(ChangeSection), 1);
	// The new one starts a whole slide to the right, the old one in place.
	EXPECT_FLOAT_EQ(X(4), 1440.0f);
	EXPECT_FLOAT_EQ(X(1), 720.0f);
	EXPECT_EQ(Notes(1), (std::vector<std::string>{"hide", "unprepare"}));
	EXPECT_EQ(Notes(4), (std::vector<std::string>{"show", "prepare"}));

	Frames(20); // a third of a second: the 0.25 s slides are over
	EXPECT_FLOAT_EQ(X(1), 0.0f);    // left to the left
	EXPECT_FLOAT_EQ(X(4), 720.0f);  // came in from the right
	for(int untouched : {0, 2, 3}) {
		EXPECT_FLOAT_EQ(X(untouched), 1440.0f);
		EXPECT_TRUE(Notes(untouched).empty());
	}
	EXPECT_EQ(tabs[4]->picture, "on.svg");
	EXPECT_EQ(tabs[1]->picture, "off.svg");

	// Going back left: the current leaves to the right, the old one comes from the left.
	manager->SelectSection(0);
	EXPECT_FLOAT_EQ(X(0), 0.0f);
	Frames(20);
	EXPECT_FLOAT_EQ(X(4), 1440.0f);
	EXPECT_FLOAT_EQ(X(0), 720.0f);
}

TEST_F(SectionTest, SelectingTheCurrentOrAMissingSectionDoesNothing)
{
	ClearNotes();
	manager->SelectSection(1);
	platform::LogCapture log;
	manager->SelectSection(5);
	manager->SelectSection(-1);
	Frames(20);
	EXPECT_EQ(manager->currentSection, 1);
	EXPECT_EQ(Journal().Starts(ChangeSection), 0);
	EXPECT_FLOAT_EQ(X(1), 720.0f);
	EXPECT_TRUE(Notes(1).empty());
	EXPECT_TRUE(log.Contains("has no section 5"));
}

TEST_F(SectionTest, ABiasOfZeroOnlyChangesTheTabPicture)
{
	ClearNotes();
	strip[3]->show(0, 0.25f);
	EXPECT_EQ(tabs[3]->picture, "on.svg");
	strip[1]->hide(0, 0.25f);
	EXPECT_EQ(tabs[1]->picture, "off.svg");
	Frames(20);
	EXPECT_FLOAT_EQ(X(3), 1440.0f);
	EXPECT_FLOAT_EQ(X(1), 720.0f);
	EXPECT_TRUE(Notes(1).empty());
	EXPECT_TRUE(Notes(3).empty());
}

TEST_F(SectionTest, ASectionChosenAgainMidSlideEndsInPlace)
{
	manager->SelectSection(2);
	Frames(5);
	manager->SelectSection(1);
	Frames(30);
	EXPECT_FLOAT_EQ(X(1), 720.0f);
	EXPECT_FLOAT_EQ(X(2), 1440.0f);
}

TEST_F(SectionTest, TheTabButtonSelectsItsOwnSection)
{
	strip[3]->SelectThis();
	EXPECT_EQ(manager->currentSection, 3);
}

// Swipes: the default rules are a travel of at least 1 world unit, released
// sooner than 0.25 s, more horizontal than vertical.
struct SwipeCase {
	const char *name;
	platform::Vector2 from, to; // reference pixels; 128 a world unit
	int heldFrames;
	float frameTime;
	std::int32_t expected;
};

class SectionSwipeTest : public SectionTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SectionSwipeTest, Swipe)
{
	const auto &swipe = GetParam();
	Flick(swipe.from, swipe.to, swipe.heldFrames, swipe.frameTime);
	EXPECT_EQ(manager->currentSection, swipe.expected);
	EXPECT_EQ(Journal().Starts(ChangeSection), swipe.expected == 1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, SectionSwipeTest,
	::testing::Values(
		// 2 units left, released after 0.1 s: the section to the right.
		SwipeCase{"QuickLeftFlick", {500, 640}, {244, 640}, 2, 0.05f, 2},
		SwipeCase{"QuickRightFlick", {244, 640}, {500, 640}, 2, 0.05f, 0},
		// The same after 0.3 s, and after exactly 0.25 s.
		SwipeCase{"TooSlow", {500, 640}, {244, 640}, 3, 0.1f, 1},
		SwipeCase{"HeldExactlyTimeMin", {500, 640}, {244, 640}, 2, 0.125f, 1},
		// Released in the frame after the press: the press frame's 0.25 s counts.
		SwipeCase{"PressFrameCounts", {500, 640}, {244, 640}, 1, 0.25f, 1},
		SwipeCase{"DiagonalIsNoSwipe", {500, 640}, {244, 384}, 2, 0.05f, 1},
		SwipeCase{"JustUnderOneUnit", {500, 640}, {374, 640}, 2, 0.05f, 1},
		SwipeCase{"JustOverOneUnit", {500, 640}, {370, 640}, 2, 0.05f, 2},
		SwipeCase{"NoMovement", {500, 640}, {500, 640}, 2, 0.05f, 1}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(SectionTest, ASwipeBeyondTheEndsOfTheStripDoesNothing)
{
	manager->SelectSection(4);
	Frames(20);
	Journal().Clear();
	ClearNotes();
	Flick({500, 640}, {244, 640}, 2, 0.05f);
	EXPECT_EQ(manager->currentSection, 4);
	manager->SelectSection(0);
	Frames(20);
	Journal().Clear();
	Flick({244, 640}, {500, 640}, 2, 0.05f);
	EXPECT_EQ(manager->currentSection, 0);
	EXPECT_EQ(Journal().Starts(ChangeSection), 0);
	EXPECT_FLOAT_EQ(X(0), 720.0f);
}

TEST_F(SectionTest, ACameraThatMovesDuringThePressChangesTheTravel)
{
	// The finger stays still on the screen while the camera moves two units
	// right: measured in the world the finger went two units right, which
	// brings in the section to the left.
	engine->Input().PointerDown(0, {360, 640});
	Frames(1, 0.05f);
	camera->SetPosition({2, 0});
	engine->Input().PointerUp(0, {360, 640});
	Frames(1, 0.05f);
	EXPECT_EQ(manager->currentSection, 0);
}

TEST_F(SectionTest, APressDuringACameraFlightOrAPinchIsNoSwipe)
{
	// The battle's flight moves the camera under a still finger: measured in
	// the world that press would travel, but the finger did not.
	platform::LogCapture noWorldBox;
	auto &movement = camera->gameObject().AddComponent<CameraMovement>();
	Frames(1);
	movement.StartSequence(movement.FollowPosition({-4, 0}));
	engine->Input().PointerDown(0, {360, 640});
	Frames(1, 0.05f);
	engine->Input().PointerUp(0, {360, 640});
	Frames(1, 0.05f);
	EXPECT_EQ(manager->currentSection, 1);
	Frames(40);
	ASSERT_FALSE(movement.Flying());

	// A quick flick of the first finger while a second one is down.
	engine->Input().PointerDown(0, {500, 640});
	engine->Input().PointerDown(1, {300, 900});
	Frames(1, 0.05f);
	engine->Input().PointerMove(0, {244, 640});
	Frames(1, 0.05f);
	engine->Input().PointerUp(0, {244, 640});
	engine->Input().PointerUp(1, {300, 900});
	Frames(1, 0.05f);
	EXPECT_EQ(manager->currentSection, 1);

	movement.MovementSpeed = 0; // the map would pan under the finger and eat the travel
	Flick({500, 640}, {244, 640}, 2, 0.05f);
	EXPECT_EQ(manager->currentSection, 2) << "a flick of its own still swipes";
}

} // namespace
