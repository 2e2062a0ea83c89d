/*
 * Sends finger events at reference pixel positions and counts which map objects and buttons
 * receive a press, release, tap or click. The shared recorder collects the events of the objects
 * made by MapObject; a test that must tell two objects apart moves the subscriptions of one to a
 * second recorder. The counts add up within a test, so later expectations include the earlier
 * gestures.
 */
#include "UiTestScene.h"

using namespace platform;

// One world unit is 128 reference pixels; the world origin is the screen's centre.
class MapTapTest : public UiTestScene {};

TEST_F(MapTapTest, TapIsPressReleaseOnTheSameObjectWithoutDrag)
{
	auto &property = MapObject({1, 1});
	// World y grows upward and screen y downward, so the object at (1, 1) is at pixel (360 + 128,
	// 640 - 128) = (488, 512).
	Tap({360 + 128, 640 - 128});
	EXPECT_EQ(recorder->presses, 1);
	EXPECT_EQ(recorder->releases, 1);
	EXPECT_EQ(recorder->taps, 1);
	EXPECT_EQ(property.LastEvent().position, (Vector2{488, 512}));

	Down({488, 512});
	// The finger goes 40 pixels away and comes back before it lifts. Comparing only the press and
	// release points would call this a tap, so the movement in between must be remembered.
	Move({488 + 40, 512});
	Move({488, 512});
	Up({488, 512});
	EXPECT_EQ(recorder->taps, 1) << "a drag (a camera pan) is no tap";
	// The drag still delivers its release; only the tap is withheld.
	EXPECT_EQ(recorder->releases, 2);
}

TEST_F(MapTapTest, APressWhileAnotherFingerIsDownIsNoTap)
{
	auto &button = ButtonAt({360, 200});
	MapObject({0, 0});
	// A pinch whose still finger rests on the property: lifted last or first.
	Down({360, 640}, 0);
	Down({100, 1000}, 1);
	Move({40, 1100}, 1);
	Up({40, 1100}, 1);
	Up({360, 640}, 0);
	// The same pinch with the still finger lifted first: the second finger is down at that moment,
	// so this is no tap either.
	Down({360, 640}, 0);
	Down({100, 1000}, 1);
	Up({360, 640}, 0);
	Up({100, 1000}, 1);
	EXPECT_EQ(recorder->taps, 0);
	EXPECT_EQ(recorder->releases, 2);

	// The same on a button, with the other finger on the map.
	Down({360, 200}, 0);
	Down({360, 640}, 1);
	Up({360, 200}, 0);
	Up({360, 640}, 1);
	EXPECT_EQ(recorder->clicks, 0);
	EXPECT_EQ(recorder->taps, 0);
	Tap({360, 640});
	Tap({360, 200});
	EXPECT_EQ(recorder->taps, 1) << "alone again, a finger taps";
	EXPECT_EQ(recorder->clicks, 1);
	(void)button;
}

TEST_F(MapTapTest, ReleaseGoesToTheObjectThatTookThePress)
{
	MapObject({-1, 0});
	auto &other = Create("Other").AddComponent<Recorder>();
	auto &right = MapObject({1, 0});
	// The right object now reports to its own recorder, so a release or tap sent to the wrong
	// object shows up there.
	right.onRelease.Unsubscribe<&Recorder::Release>(recorder);
	right.onRelease.Subscribe<&Recorder::Release>(&other);
	right.onTap.Unsubscribe<&Recorder::Tap>(recorder);
	right.onTap.Subscribe<&Recorder::Tap>(&other);
	// Pressed on the left object and lifted over the right one: the left gets the release, and
	// neither gets a tap.
	Down({360 - 128, 640});
	Up({360 + 128, 640});
	EXPECT_EQ(recorder->releases, 1);
	EXPECT_EQ(other.releases, 0);
	EXPECT_EQ(recorder->taps + other.taps, 0);
}

TEST_F(MapTapTest, TheNearestCentreWinsWhereBoxesOverlap)
{
	// A castle with an arrow over its edge, drawn above it: the castle's
	// centre is the castle's, the arrow's own centre the arrow's.
	auto &castle = MapObject({0, 0}, 10);
	// The box reaches from -0.9 to 0.9, so the arrow's centre at 0.8 lies inside the castle too
	// and the boxes compete there.
	castle.size = {1.8f, 1.8f};
	auto &arrow = MapObject({0.8f, 0}, 40);
	auto &arrowTaps = Create("ArrowTaps").AddComponent<Recorder>();
	arrow.onTap.Unsubscribe<&Recorder::Tap>(recorder);
	arrow.onTap.Subscribe<&Recorder::Tap>(&arrowTaps);
	Tap({360, 640});
	EXPECT_EQ(recorder->taps, 1);
	EXPECT_EQ(arrowTaps.taps, 0);
	Tap({360 + 0.8f * 128, 640});
	// At x = 0.5 the castle's centre is 0.5 away and the arrow's 0.3, so the arrow wins.
	Tap({360 + 0.5f * 128, 640}); // nearer the arrow's centre than the castle's
	EXPECT_EQ(arrowTaps.taps, 2);
	EXPECT_EQ(recorder->taps, 1);

	// At equal distances the higher sorting order, then the later object.
	auto &twin = MapObject({0.8f, 0}, 40);
	// The twin has the arrow's place and sorting order 40, so only its later creation can decide
	// the first tap. Lowered to 39, it loses the next one to the arrow.
	auto &twinTaps = Create("TwinTaps").AddComponent<Recorder>();
	twin.onTap.Unsubscribe<&Recorder::Tap>(recorder);
	twin.onTap.Subscribe<&Recorder::Tap>(&twinTaps);
	Tap({360 + 0.8f * 128, 640});
	EXPECT_EQ(twinTaps.taps, 1);
	twin.gameObject().GetComponent<SpriteRenderer>()->sortingOrder = 39;
	Tap({360 + 0.8f * 128, 640});
	EXPECT_EQ(arrowTaps.taps, 3);
}

TEST_F(MapTapTest, UiOverTheMapKeepsPressesFromIt)
{
	MapObject({0, 0});
	auto &panel = Widget("Panel", {360, 640}, {300, 300});
	Tap({360, 640});
	EXPECT_EQ(recorder->presses, 0);
	EXPECT_TRUE(PointerRouter::IsOverUi(*engine, {360, 640}));
	panel.SetActive(false);
	Down({360, 640});
	// With the panel inactive the same point belongs to the map again, which is asked while the
	// finger is still down.
	EXPECT_FALSE(engine->Pointers().PressTakenByUi(0));
	Up({360, 640});
	EXPECT_EQ(recorder->taps, 1);
}

TEST_F(MapTapTest, BoxFollowsScaleAndOffset)
{
	auto &target = MapObject({0, 0});
	target.size = {2, 1};
	target.offset = {1, 0};
	target.gameObject().transform.localScale = {2, 2, 1};
	// Scale applies to both size and offset: the centre is at 1 * 2 = 2 and the width is 2 * 2 =
	// 4, so x runs from 0 to 4 and y from -1 to 1. The point at x = 4 shows that the edge counts
	// as inside.
	EXPECT_TRUE(target.ContainsWorldPoint({4, 0.9f}));
	EXPECT_FALSE(target.ContainsWorldPoint({-0.1f, 0}));
	EXPECT_EQ(target.WorldSize(), (Vector2{4, 2}));
}

TEST_F(MapTapTest, AGroupDecidesWhetherTheMapObjectsBelowItTakePresses)
{
	auto &property = MapObject({0, 0}, 1);
	auto &layer = Create("EditButtons");
	auto &group = layer.AddComponent<CanvasGroup>();
	auto &arrow = MapObject({0, 0}, 5);
	// Both objects share one centre, and the arrow's order 5 beats the property's 1. The group
	// above the arrow is therefore the only thing that can send the tap to the property.
	engine->SetParent(arrow.gameObject(), &layer);
	auto &arrowTaps = Create("ArrowTaps").AddComponent<Recorder>();
	arrow.onTap.Unsubscribe<&Recorder::Tap>(recorder);
	arrow.onTap.Subscribe<&Recorder::Tap>(&arrowTaps);
	(void)property;

	group.blocksRaycasts = false;
	Tap({360, 640});
	EXPECT_EQ(recorder->taps, 1) << "a hidden layer lets the tap through to the property";
	EXPECT_EQ(arrowTaps.taps, 0);

	group.blocksRaycasts = true;
	group.interactable = false;
	Tap({360, 640});
	EXPECT_EQ(recorder->taps, 1) << "a shown but idle layer takes the tap and does nothing";
	EXPECT_EQ(arrowTaps.taps, 0);

	group.interactable = true;
	Tap({360, 640});
	EXPECT_EQ(arrowTaps.taps, 1);
}
