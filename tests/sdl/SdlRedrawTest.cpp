// The window draws a frame where little changed only in part, over a copy
// of the last frame; what it shows must be exactly what a whole redraw shows.
// Runs on SDL's window-less dummy driver (software renderer) unless
// SDL_VIDEODRIVER says otherwise.

#include "EngineWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

std::string Bytes(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlRedrawTest : public EngineWorld {
protected:
	SdlRedrawTest() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

	// Faded, scaled pictures, and turned ones that overlap them, under a bar
	// and a label, so a part drawn again cuts through all of them.
	void BuildScene()
	{
		auto &camera = Create("Camera").AddComponent<Camera>();
		camera.orthographicSize = 640; // one unit, one reference pixel
		for(int i = 0; i < 80; ++i) {
			auto &object = Create("Picture");
			object.transform.localPosition = {static_cast<float>(i % 8) * 90 - 315, static_cast<float>(i / 8) * 130 - 585, 0};
			object.transform.localRotation = i % 3 == 0 ? 17.0f * static_cast<float>(i) : 0;
			auto &sprite = object.AddComponent<SpriteRenderer>();
			sprite.sprite = i % 2 ? "map/castle-1.svg" : "map/forest-2.svg";
			sprite.size = {i % 3 == 0 ? 117.0f : 85.0f, 93};
			sprite.color = {1, 0.7f, 0.5f, i % 4 == 0 ? 0.5f : 1};
		}
		auto &canvas = Create("Canvas");
		canvas.AddComponent<Canvas>();
		auto &barObject = Create("Bar", &canvas);
		barObject.AddComponent<RectTransform>().Place({0, 0}, {360, 640}, {501, 37});
		bar = &barObject.AddComponent<Image>();
		bar->color = {0.9f, 0.2f, 0.2f, 0.8f};
		bar->SetFillAmount(0.3f);
		auto &labelObject = Create("Label", &canvas);
		labelObject.AddComponent<RectTransform>().Place({0, 0}, {360, 700}, {600, 60});
		label = &labelObject.AddComponent<Text>();
		label->text = "Dia 1";
		label->fontSize = 33;
	}

	void Show(SdlBackend &backend)
	{
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	}

	Image *bar = nullptr;
	Text *label = nullptr;
};

TEST_F(SdlRedrawTest, PartialRedrawsShowWhatAWholeRedrawShows)
{
	BuildScene();
	SdlBackendOptions options;
	options.assetsFolder = std::filesystem::path(FB_CONTENT_DIR) / ".." / "assets";
	options.hidden = true;
	options.width = 360; // half size: pictures scaled, edges between pixels
	options.height = 640;
	SdlBackend backend(options);
	if(!backend.Ready())
		GTEST_SKIP() << "no SDL video driver here";

	Show(backend);
	// The pictures of the first frame are made on a worker; one that comes
	// in between two small changes has the next frame drawn whole. Read the
	// window once, which waits for them, and draw the whole frame they make.
	backend.ShownPixels();
	Show(backend);
	const auto drawnBefore = backend.DrawnFrames(), partlyBefore = backend.PartlyDrawnFrames();
	for(float fill : {0.31f, 0.35f, 0.42f, 0.5f}) {
		bar->SetFillAmount(fill);
		Show(backend);
	}
	label->text = "Dia 2 — amanhã";
	Show(backend);
	bar->SetFillAmount(0.2f); // shrinks: the part must be cleared again
	Show(backend);
	ASSERT_GE(backend.PartlyDrawnFrames() - partlyBefore, 4u) << "the small changes were drawn whole";
	ASSERT_TRUE(backend.Screenshot(*engine, dataFolder / "partly.png"));

	backend.Invalidate();
	Show(backend);
	ASSERT_TRUE(backend.Screenshot(*engine, dataFolder / "whole.png"));
	EXPECT_EQ(backend.DrawnFrames() - drawnBefore, 7u);
	EXPECT_TRUE(Bytes(dataFolder / "partly.png") == Bytes(dataFolder / "whole.png"))
		<< "a partial redraw differs from a whole one";
}

TEST_F(SdlRedrawTest, LargeChangesAreDrawnWhole)
{
	BuildScene();
	SdlBackendOptions options;
	options.assetsFolder = std::filesystem::path(FB_CONTENT_DIR) / ".." / "assets";
	options.hidden = true;
	SdlBackend backend(options);
	if(!backend.Ready())
		GTEST_SKIP() << "no SDL video driver here";

	Show(backend);
	auto &camera = *engine->FindObjectOfType<Camera>();
	for(int i = 1; i <= 3; ++i) {
		camera.SetPosition({static_cast<float>(i) * 3, 0}); // the whole map moves
		Show(backend);
	}
	EXPECT_EQ(backend.DrawnFrames(), 4u);
	EXPECT_EQ(backend.PartlyDrawnFrames(), 0u);
}

} // namespace
