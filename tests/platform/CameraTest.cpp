#include "EngineWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Rect.h"

using namespace platform;

class CameraTest : public EngineWorld {};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripThroughTheReferenceScreen)
{
	auto &object = Create("Main Camera");
	auto &camera = object.AddComponent<Camera>();
	camera.orthographicSize = 4;
	camera.SetPosition({10, -2});
	EXPECT_EQ(Camera::Main(), &camera);
	EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 160);
	EXPECT_EQ(camera.ScreenToWorldPoint(Vector2{360, 640}), (Vector2{10, -2}));
	EXPECT_EQ(camera.ScreenToWorldPoint(Vector2{360, 0}), (Vector2{10, 2})) << "the top of the screen is up in the world";
	Vector2 world = camera.ScreenToWorldPoint(Vector2{100, 900});
	Vector2 back = camera.WorldToScreenPoint(world);
	EXPECT_NEAR(back.x, 100, 1e-3);
	EXPECT_NEAR(back.y, 900, 1e-3);
}

// The screen fills any window: the 720x1280 reference fits whole and the
// screen reaches as far as the window along the other side. No bars.
TEST(ViewportTest, TheScreenFillsTheWindowWithTheReferenceInside)
{
	struct Case {
		float width, height, scale, screenWidth, screenHeight;
	};
	for(auto [width, height, scale, screenWidth, screenHeight] : {
			Case{720, 1280, 1, 720, 1280},
			Case{1440, 2560, 2, 720, 1280},
			Case{1080, 2400, 1.5f, 720, 1600},
			Case{1280, 720, 0.5625f, 1280 / 0.5625f, 1280},
			Case{1000, 1280, 1, 1000, 1280},
		}) {
		auto viewport = Viewport::Fit(width, height);
		EXPECT_FLOAT_EQ(viewport.scale, scale) << width << "x" << height;
		EXPECT_NEAR(viewport.size.x, screenWidth, 1e-2) << width << "x" << height;
		EXPECT_NEAR(viewport.size.y, screenHeight, 1e-2) << width << "x" << height;
		Vector2 corner = viewport.ToWindow(viewport.size);
		EXPECT_NEAR(corner.x, width, 1e-2);
		EXPECT_NEAR(corner.y, height, 1e-2);
		Vector2 back = viewport.ToReference(viewport.ToWindow(Vector2{123, 456}));
		EXPECT_NEAR(back.x, 123, 1e-3);
		EXPECT_NEAR(back.y, 456, 1e-3);
	}
	// The safe area comes in window pixels and is kept in reference ones.
	auto phone = Viewport::Fit(1080, 2400, {0, 120, 0, 60});
	EXPECT_FLOAT_EQ(phone.safeArea.top, 80);
	EXPECT_FLOAT_EQ(phone.safeArea.bottom, 40);
	EXPECT_EQ(phone.SafeScreen(), (Rect{0, 80, 720, 1480}));
}

// A taller screen shows more of the world at the same zoom, not the same
// world larger; touches map through the screen's own centre.
TEST_F(CameraTest, ATallerScreenShowsMoreWorldAtTheSameScale)
{
	auto &camera = Create("Main Camera").AddComponent<Camera>();
	camera.orthographicSize = 4;
	camera.SetPosition({10, -2});
	EXPECT_FLOAT_EQ(camera.HalfExtents().y, 4);
	Viewport::SetCurrent(Viewport::Fit(1080, 2400));
	EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 160);
	EXPECT_FLOAT_EQ(camera.HalfExtents().x, 360.0f / 160);
	EXPECT_FLOAT_EQ(camera.HalfExtents().y, 800.0f / 160);
	EXPECT_EQ(camera.ScreenToWorldPoint(Vector2{360, 800}), (Vector2{10, -2}));
	EXPECT_EQ(camera.ScreenToWorldPoint(Vector2{360, 0}), (Vector2{10, -2 + 5}));
	Vector2 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(Vector2{700, 1590}));
	EXPECT_NEAR(back.x, 700, 1e-3);
	EXPECT_NEAR(back.y, 1590, 1e-3);
	Viewport::SetCurrent(Viewport{});
}
