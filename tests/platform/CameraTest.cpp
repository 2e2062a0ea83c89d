#include "TestWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/Viewport.h"

using namespace platform;

class CameraTest : public TestWorld {};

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

TEST(ViewportTest, FitsTheReferenceScreenWithBars)
{
	struct Case {
		float width, height, scale, offsetX, offsetY;
	};
	for(auto [width, height, scale, offsetX, offsetY] : {
			Case{720, 1280, 1, 0, 0},
			Case{1440, 2560, 2, 0, 0},
			Case{1000, 1280, 1, 140, 0},
			Case{720, 1600, 1, 0, 160},
			Case{360, 1280, 0.5f, 0, 320},
		}) {
		auto viewport = Viewport::Fit(width, height);
		EXPECT_FLOAT_EQ(viewport.scale, scale) << width << "x" << height;
		EXPECT_FLOAT_EQ(viewport.offset.x, offsetX) << width << "x" << height;
		EXPECT_FLOAT_EQ(viewport.offset.y, offsetY) << width << "x" << height;
		Vector2 back = viewport.ToReference(viewport.ToWindow(Vector2{123, 456}));
		EXPECT_NEAR(back.x, 123, 1e-3);
		EXPECT_NEAR(back.y, 456, 1e-3);
	}
}
