#include "TestWorld.h"

#include "camera/CameraMovement.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"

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

} // namespace
