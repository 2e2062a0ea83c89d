// A nine-part frame drawn by the window: its corners and edges keep their
// widths however far it stretches. Runs on SDL's window-less dummy driver
// (software renderer) unless SDL_VIDEODRIVER says otherwise.

#include "EngineWorld.h"

#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>

using namespace platform;

namespace {

class SdlSliceTest : public EngineWorld {
protected:
	SdlSliceTest() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

TEST_F(SdlSliceTest, AStretchedFrameKeepsItsBorders)
{
	// 30 by 30: a red ring 10 wide round a blue middle.
	std::ofstream(dataFolder / "frame.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
		<rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)";
	auto &canvas = Create("Canvas");
	canvas.AddComponent<Canvas>();
	auto add = [&](const char *name, float x, bool sliced) {
		auto &object = Create(name, &canvas);
		object.AddComponent<RectTransform>().Place({0, 0}, {x, 400}, {300, 300});
		auto &image = object.AddComponent<Image>();
		image.picture = "frame.svg";
		if(sliced)
			image.slice = {10, 10, 10, 10, {30, 30}};
	};
	add("sliced", 180, true);
	add("stretched", 540, false);

	SdlBackendOptions options;
	options.assetsFolder = dataFolder;
	options.hidden = true;
	SdlBackend backend(options);
	if(!backend.Ready())
		GTEST_SKIP() << "no SDL video driver here";
	engine->Frame(1.0f / 60);
	backend.Present(*engine);
	ASSERT_TRUE(backend.Screenshot(*engine, dataFolder / "frame.png"));

	SDL_Surface *loaded = IMG_Load((dataFolder / "frame.png").string().c_str());
	ASSERT_NE(loaded, nullptr);
	SDL_Surface *shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(loaded);
	auto red = [shot](int x, int y) {
		const auto *pixel = static_cast<const Uint8 *>(shot->pixels) + y * shot->pitch + x * 4;
		EXPECT_TRUE(pixel[0] > 200 || pixel[2] > 200) << "nothing drawn at " << x << ", " << y;
		return pixel[0] > 200 && pixel[2] < 60;
	};
	// Each frame spans 300 pixels from its left edge (x - 150) and from 250 down.
	for(int left : {30, 390}) {
		const bool sliced = left == 30;
		EXPECT_TRUE(red(left + 4, 254)) << left;              // a corner
		EXPECT_TRUE(red(left + 4, 400)) << left;              // the left edge
		EXPECT_TRUE(red(left + 150, 254)) << left;            // the top edge
		EXPECT_EQ(red(left + 30, 400), !sliced) << left;      // 30 in: the sliced frame's middle
		EXPECT_EQ(red(left + 150, 280), !sliced) << left;     // 30 down
		EXPECT_FALSE(red(left + 150, 400)) << left;           // the middle
	}
	SDL_FreeSurface(shot);
}

} // namespace
