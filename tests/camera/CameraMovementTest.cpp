/*
 * Feeds pointer and wheel input to a CameraMovement and checks where the camera ends up and how
 * much it shows. Build places the camera over a world box, and Drag or direct input calls then act
 * in one frame and are read after the next. The limits run through all of it: pinch and wheel stop
 * at sizes 1 and 5, the view is held to the world box, and a flight or a touching box takes
 * control away from the fingers.
 */
#include "TestWorld.h"

#include "camera/CameraMovement.h"
#include "camera/MapSelection.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// Stands in for the map: the test sets the flag by hand to say whether the map is what the finger
// holds.
class MapSurface : public platform::Component, public MapSelection {
public:
	bool Selecionado() const override { return selected; }
	bool selected = false;
};

// A camera with its controller over a world box `worldSize` large around
// the origin.
class CameraMovementTest : public TestWorld {
protected:
	// `size` is half the height of the view in world units. The collider is handed over before the
	// first frame runs.
	void Build(platform::Vector2 worldSize, float size = 5)
	{
		auto &world = Create("World");
		worldBox = &world.AddComponent<platform::BoxCollider2D>();
		worldBox->size = worldSize;
		auto &object = Create("Main Camera");
		camera = &object.AddComponent<platform::Camera>();
		camera->orthographicSize = size;
		movement = &object.AddComponent<CameraMovement>();
		movement->worldCollider = worldBox;
		Frames(1);
	}
	// One finger pressed in one frame and moved by `by` (screen pixels, y down) in the next.
	void Drag(platform::Vector2 by, int finger = 0, platform::Vector2 from = {360, 640})
	{
		// Press and move fall in separate frames so that the move has an earlier position to be
		// measured from. The finger stays down afterwards, so a second drag needs another finger
		// or a PointerUp first.
		engine->Input().PointerDown(finger, from);
		Frames(1);
		engine->Input().PointerMove(finger, from + by);
		Frames(1);
	}
	platform::Vector2 Position() const { return camera->Position(); }

	platform::BoxCollider2D *worldBox = nullptr;
	platform::Camera *camera = nullptr;
	CameraMovement *movement = nullptr;
};

TEST_F(CameraMovementTest, OneFingerPansAgainstTheFingerScaledByTheZoom)
{
	Build({100, 100});
	Drag({10, -4}); // right and up on screen
	// 10 px at a half-height of 5: 10 * 0.5 * 5 / 10 = 2.5 world units.
	EXPECT_NEAR(Position().x, -2.5f, 1e-5);
	// 4 px give 4 * 0.5 * 5 / 10 = 1. Screen y grows downward and world y upward, so a finger
	// going up sends the camera down.
	EXPECT_NEAR(Position().y, -1.0f, 1e-5);
}

TEST_F(CameraMovementTest, ADragThatIsNotOnTheMapDoesNotPan)
{
	Build({100, 100});
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	Create("Panel", &canvas).AddComponent<platform::Image>();
	Drag({40, 0});
	EXPECT_EQ(Position().x, 0);
	engine->Input().PointerUp(0, {400, 640});

	engine->Destroy(canvas);
	auto &surface = Create("Map").AddComponent<MapSurface>();
	Drag({40, 0}, 1);
	EXPECT_EQ(Position().x, 0);
	surface.selected = true;
	// Only this second stretch of 40 px counts, 40 * 0.5 * 5 / 10 = 10. The stretch made while the
	// map was not selected is not caught up, or the camera would be at -20.
	engine->Input().PointerMove(1, {440, 640});
	Frames(1);
	EXPECT_NEAR(Position().x, -10, 1e-5);
}

TEST_F(CameraMovementTest, PinchZoomsBetweenTheLimitsAndThreeFingersDoNothing)
{
	Build({100, 100}, 3);
	auto &input = engine->Input();
	input.PointerDown(0, {300, 640});
	input.PointerDown(1, {420, 640});
	Frames(1);
	input.PointerMove(0, {290, 640}); // 20 px apart more: 20 * 0.5 = 10 smaller, stops at 1
	input.PointerMove(1, {430, 640});
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
	input.PointerMove(0, {359, 640}); // together: larger, stops at 5
	input.PointerMove(1, {361, 640});
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
	input.PointerMove(0, {355, 640}); // 4 px apart more: 2 smaller
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 3);

	input.PointerDown(2, {100, 100});
	Frames(1);
	// Fingers 0 and 1 go from 6 px apart to 161, which as a pinch would run into the limit of 1.
	// An unchanged 3 shows that the third finger stops the zoom.
	input.PointerMove(0, {200, 640});
	input.PointerMove(2, {300, 300});
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
	EXPECT_EQ(Position().x, 0);
}

TEST_F(CameraMovementTest, TheWheelZoomsAboutThePointerWithinTheLimitsButNotOverControls)
{
	Build({100, 100}, 3);
	movement->WheelZoomFactor = 0.5f;
	auto &input = engine->Input();
	// The pointer is off the centre because a zoom about the camera's own centre would keep a
	// point there in place as well.
	platform::Vector2 pointer{488, 384}; // one unit right of the centre and two up
	platform::Vector2 under = camera->ScreenToWorldPoint(pointer);
	input.Scroll(pointer, 1);
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 1.5f);
	platform::Vector2 still = camera->ScreenToWorldPoint(pointer);
	EXPECT_NEAR(still.x, under.x, 1e-4);
	EXPECT_NEAR(still.y, under.y, 1e-4);
	// The first notch halved 3 to 1.5. These two would go below 1 and the four back go beyond 5,
	// so both results are the limits.
	input.Scroll(pointer, 2);
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
	input.Scroll(pointer, -4);
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 5);

	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	Create("Panel", &canvas).AddComponent<platform::Image>();
	// From 5 a notch inward has room to act, so an unchanged size means that the panel took the
	// wheel, not that a limit did.
	input.Scroll(pointer, 1);
	Frames(1);
	EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(CameraMovementTest, AViewLargerThanTheWorldSitsOnItsLeftAndBottomEdges)
{
	// The world runs from -2 to 2, but the view is 10 high and cannot fit. With its bottom edge at
	// -2 the camera sits at y = 3.
	Build({4, 4});
	float halfWidth = 5 * camera->Aspect();
	EXPECT_NEAR(Position().x - halfWidth, -2, 1e-5);
	EXPECT_NEAR(Position().y - 5, -2, 1e-5);
}

TEST_F(CameraMovementTest, AFlightTowardTheEdgeStopsInsideTheWorldAndTouchesWaitForIt)
{
	Build({20, 20}, 2);
	// The target lies far beyond the right edge at x = 10, so the camera must stop half a view
	// width short of it, while y = 1 can be reached.
	movement->StartSequence(movement->FollowPosition({100, 1}));
	EXPECT_FALSE(movement->CanControl());
	engine->Input().PointerDown(0, {360, 640});
	Frames(1);
	// If this drag counted during the flight, the camera would not end at y = 1.
	engine->Input().PointerMove(0, {360, 900});
	Frames(10);
	EXPECT_LE(Position().x + 2 * camera->Aspect(), 10 + 1e-4);
	Frames(30);
	EXPECT_TRUE(movement->CanControl());
	EXPECT_NEAR(Position().x, 10 - 2 * camera->Aspect(), 1e-4);
	EXPECT_NEAR(Position().y, 1, 1e-4);
}

TEST_F(CameraMovementTest, BattleZoomIgnoresTheLimitsAndZoomsBackToTheSameSize)
{
	// Starts at the smallest size a pinch allows, so the 0.6 reached below lies outside the limits
	// for fingers.
	Build({100, 100}, 1);
	movement->StartSequence(movement->Zoom(true));
	Frames(40);
	EXPECT_NEAR(camera->orthographicSize, 0.6f, 1e-5);
	EXPECT_TRUE(movement->CanControl());
	movement->StartSequence(movement->Zoom(false));
	Frames(40);
	EXPECT_NEAR(camera->orthographicSize, 1, 1e-5);
}

TEST_F(CameraMovementTest, TouchingAnotherBoxTakesControlAwayUntilItLeaves)
{
	Build({100, 100});
	// Build gives the camera no collider. It needs one of its own before it can touch other boxes.
	movement->gameObject().AddComponent<platform::BoxCollider2D>();
	Frames(1);
	EXPECT_TRUE(movement->CanControl()); // inside the world's box, which does not count

	auto &rock = Create("Rock");
	rock.AddComponent<platform::BoxCollider2D>();
	Frames(1);
	EXPECT_FALSE(movement->CanControl());
	Drag({40, 0});
	EXPECT_EQ(Position().x, 0);

	rock.transform.localPosition = {30, 30, 0};
	Frames(1);
	EXPECT_TRUE(movement->CanControl());
}

} // namespace
