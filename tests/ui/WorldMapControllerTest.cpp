/*
 * Checks when the map surface counts as pressed, using pointer input sent through the engine. The
 * place where a finger goes down decides: a press that starts on the map stays with it, and one
 * that starts on a button never becomes a map press. A frame is run after each change before the
 * surface is asked.
 */
#include "TestWorld.h"

#include "ui/WorldMapController.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A screen with one button over (0, 0)-(200, 200); the rest is the map.
class WorldMapControllerTest : public TestWorld {
protected:
	WorldMapControllerTest()
	{
		auto &canvas = Create("Canvas");
		canvas.AddComponent<platform::Canvas>();
		auto &button = Create("Button", &canvas);
		// Centred on (100, 100) with sides of 200, the button covers 0 to 200 both ways; the map
		// presses at (400, 700) miss it.
		button.AddComponent<platform::RectTransform>().Place({0, 0}, {100, 100}, {200, 200});
		button.AddComponent<platform::Image>();
		button.AddComponent<platform::Button>();
		surface = &Create("Map surface").AddComponent<WorldMapController>();
		Frames(1);
	}

	platform::Input &input() { return engine->Input(); }
	// Set by the constructor; the component belongs to the "Map surface" object.
	WorldMapController *surface = nullptr;
};

TEST_F(WorldMapControllerTest, APressOnTheMapLastsUntilItsFingerLiftsWherever)
{
	input().PointerDown(0, {400, 700});
	Frames(1);
	EXPECT_TRUE(surface->Selecionado());
	// Now over the button, yet the press still belongs to the map.
	input().PointerMove(0, {50, 50});
	Frames(1);
	EXPECT_TRUE(surface->Selecionado());
	input().PointerUp(0, {50, 50});
	Frames(1);
	EXPECT_FALSE(surface->Selecionado());
}

// The reverse case: the finger starts on the button, and sliding onto the map does not hand the
// press over.
TEST_F(WorldMapControllerTest, APressOnAControlIsNotOnTheMap)
{
	input().PointerDown(0, {100, 100});
	Frames(1);
	input().PointerMove(0, {400, 700});
	Frames(1);
	EXPECT_FALSE(surface->Selecionado());
}

TEST_F(WorldMapControllerTest, APinchStaysOnTheMapUntilTheLastMapFingerLifts)
{
	input().PointerDown(0, {400, 700});
	input().PointerDown(1, {500, 900});
	Frames(1);
	input().PointerUp(0, {400, 700});
	Frames(1);
	EXPECT_TRUE(surface->Selecionado());
	// Finger 1 still holds the map after finger 0 has lifted. Cancelling ends its press just as
	// lifting would.
	input().CancelAll();
	Frames(1);
	EXPECT_FALSE(surface->Selecionado());
}

} // namespace
