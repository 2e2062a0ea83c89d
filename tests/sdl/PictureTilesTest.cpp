// Large vector pictures drawn in tiles must look as the one raster they
// replace, and the picture cache must keep to its byte budget. Runs on SDL's
// window-less dummy driver (software renderer) unless SDL_VIDEODRIVER says
// otherwise.

#include "EngineWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgCrop.h"
#include "platform/render/TileGrid.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPictureTiles.h"
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

using namespace platform;

namespace {

// A checker of squares, each of its own colour, on a viewBox that starts
// away from the origin: a tile cut or placed a pixel wrong shows.
std::string Checker(int width, int height)
{
	std::string svg = "<?xml version=\"1.0\"?>\n<!-- a checker -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
		+ std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"-50 -30 "
		+ std::to_string(width) + " " + std::to_string(height) + "\">\n";
	for(int y = 0; y < height; y += 37)
		for(int x = 0; x < width; x += 53) {
			int shade = (x * 7 + y * 13) % 256;
			svg += "<rect x=\"" + std::to_string(x - 50) + "\" y=\"" + std::to_string(y - 30)
				+ "\" width=\"53\" height=\"37\" fill=\"rgb(" + std::to_string(shade) + "," + std::to_string(255 - shade)
				+ "," + std::to_string((x + y) % 256) + ")\"/>\n";
		}
	return svg + "<rect x=\"100\" y=\"80\" width=\"700\" height=\"500\" fill=\"#fff\" fill-opacity=\"0.4\"/>\n</svg>\n";
}

class PictureTilesTest : public EngineWorld {
protected:
	PictureTilesTest()
	{
		setenv("SDL_VIDEODRIVER", "dummy", 0);
		std::filesystem::create_directories(dataFolder / "assets");
		// The rungs 1400 x 1176 of the ladder: drawn at that size, pixel for pixel.
		std::ofstream(dataFolder / "assets" / "big.svg") << Checker(1400, 1176);
		auto &camera = Create("Camera").AddComponent<Camera>();
		camera.orthographicSize = 640; // one unit, one reference pixel
	}

	// A software renderer drawing into a surface of the window's size, with
	// the tiles of that renderer and no window.
	struct SoftwareScreen {
		explicit SoftwareScreen(const std::filesystem::path &assets)
			: surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
			  renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, SDL_DestroyRenderer),
			  textures(renderer.get(), assets, 64u << 20), tiles(renderer.get(), textures, assets, true)
		{
		}
		// Declared first, so they go last, after the tiles and textures made with them.
		std::unique_ptr<SDL_Surface, void (*)(SDL_Surface *)> surface;
		std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer *)> renderer;
		SdlTextureCache textures;
		SdlPictureTiles tiles;
	};

	static DrawCommand BigPicture()
	{
		DrawCommand map;
		map.kind = DrawCommand::Kind::Picture;
		map.picture = "big.svg";
		map.color = {1, 1, 1, 1};
		return map;
	}

	SdlBackendOptions Options()
	{
		SdlBackendOptions options;
		options.assetsFolder = dataFolder / "assets";
		options.hidden = true;
		options.safeArea = Insets{}; // the dummy display's bounds would shrink the screen
		return options;
	}

	SpriteRenderer &Picture(const std::string &file, Vector2 size, Vector3 at)
	{
		auto &object = Create(file);
		object.transform.localPosition = at;
		auto &sprite = object.AddComponent<SpriteRenderer>();
		sprite.sprite = file;
		sprite.size = size;
		return sprite;
	}

	void Show(SdlBackend &backend)
	{
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	}
};

TEST_F(PictureTilesTest, TilesLookAsTheWholeRaster)
{
	// Reaching past the window's edges on three sides, so that only some
	// tiles show; faded, so a tile drawn twice shows too.
	SpriteRenderer &big = Picture("big.svg", {1400, 1176}, {-700, 0, 0});
	big.color = {1, 0.9f, 0.8f, 0.75f};
	std::vector<std::uint32_t> frames[2];
	for(bool tiled : {false, true}) {
		SdlBackendOptions options = Options();
		options.tiles = tiled;
		SdlBackend backend(options);
		if(!backend.Ready())
			GTEST_SKIP() << "no SDL video driver here";
		// The first frame has no tiles yet; reading it waits for them.
		Show(backend);
		frames[tiled] = backend.ShownPixels();
		ASSERT_EQ(frames[tiled].size(), 720u * 1280);
		if(tiled) {
			EXPECT_LT(backend.PictureBytes(), 1400u * 1176 * 4 * 2 / 3) << "tiles that do not show were made";
		}
	}
	EXPECT_TRUE(frames[0] == frames[1]) << "the tiles differ from the whole raster";
}

TEST_F(PictureTilesTest, TilesDrawnScaledLeaveNoSeams)
{
	Picture("big.svg", {1400, 1176}, {-400, 0, 0});
	SdlBackendOptions options = Options();
	options.width = 540; // three quarters: tiles land between pixels
	options.height = 960;
	SdlBackend backend(options);
	if(!backend.Ready())
		GTEST_SKIP() << "no SDL video driver here";
	Show(backend);
	auto frame = backend.ShownPixels();
	ASSERT_EQ(frame.size(), 540u * 960);
	// The picture covers the window's left from 0.75 * 52 down; a pixel of
	// the background's dark blue inside it is a seam.
	int seams = 0;
	for(int y = 50; y < 900; ++y)
		for(int x = 0; x < 400; ++x) {
			std::uint32_t pixel = frame[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)];
			seams += (pixel >> 24) < 40 && (pixel >> 16 & 255) < 40;
		}
	EXPECT_EQ(seams, 0);
}

TEST_F(PictureTilesTest, CacheKeepsToItsByteBudgetAndDrawsWhatItEvicted)
{
	std::ofstream(dataFolder / "assets" / "dot.svg")
		<< "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#c33\"/></svg>";
	// Twelve sizes, each a raster of its own, four shown at a time.
	std::vector<SpriteRenderer *> dots;
	for(int i = 0; i < 12; ++i)
		dots.push_back(&Picture("dot.svg", {40.0f + 10.0f * static_cast<float>(i), 40.0f + 10.0f * static_cast<float>(i)},
			{static_cast<float>(i % 4) * 150 - 225, 0, 0}));
	auto showOnly = [&](int group) {
		for(int i = 0; i < 12; ++i)
			dots[static_cast<std::size_t>(i)]->gameObject().SetActive(i / 4 == group);
	};
	constexpr std::size_t budget = 256u << 10;
	std::vector<std::vector<std::uint32_t>> frames;
	for(std::size_t limit : {budget, std::size_t{64} << 20}) {
		SdlBackendOptions options = Options();
		options.pictureBudget = limit;
		SdlBackend backend(options);
		if(!backend.Ready())
			GTEST_SKIP() << "no SDL video driver here";
		for(int round = 0; round < 7; ++round) {
			showOnly(round % 3);
			Show(backend);
			EXPECT_LE(backend.PictureBytes(), limit) << "round " << round;
		}
		if(limit == budget) {
			EXPECT_GT(backend.PictureBytes(), 0u);
		}
		frames.push_back(backend.ShownPixels());
	}
	EXPECT_TRUE(frames[0] == frames[1]) << "a picture evicted and made again looks different";
}

TEST_F(PictureTilesTest, StandInsCoverOnlyTheScreen)
{
	// The map reaching far past the screen on every side, and no tile made
	// yet: the coarse whole stands in for each, and each copy of it covers
	// about its tile.
	SoftwareScreen screen(dataFolder / "assets");
	ASSERT_TRUE(screen.renderer);
	SdlPictureTiles &tiles = screen.tiles;
	tiles.BeginFrame();
	ASSERT_TRUE(tiles.Draw(BigPicture(), {-2000, -1600, 4200, 3528}, {0, 0, 720, 1280}));
	EXPECT_TRUE(tiles.Missing());
	EXPECT_LT(tiles.CopiedPixels(), 720.0 * 1280 * 2) << "the stand-in was copied whole for each tile";
	tiles.EndFrame();
}

TEST_F(PictureTilesTest, TilesThatComeAfterTheMapMovedOnAreLetGo)
{
	SoftwareScreen screen(dataFolder / "assets");
	ASSERT_TRUE(screen.renderer);
	SdlPictureTiles &tiles = screen.tiles;
	// A frame far in, whose tiles the workers begin on; then a pinch
	// out to the whole picture before they come.
	tiles.BeginFrame();
	ASSERT_TRUE(tiles.Draw(BigPicture(), {-2000, -1600, 4200, 3528}, {0, 0, 720, 1280}));
	tiles.EndFrame();
	std::this_thread::sleep_for(std::chrono::milliseconds(100));
	tiles.BeginFrame();
	ASSERT_TRUE(tiles.Draw(BigPicture(), {0, 0, 1400, 1176}, {0, 0, 720, 1280}));
	tiles.EndFrame();
	tiles.Finish();
	int near = TileGrid::Level(4200), whole = TileGrid::Level(1400);
	int kept = 0, farKept = 0;
	for(int column = 0; column < 24; ++column)
		for(int row = 0; row < 24; ++row) {
			kept += screen.textures.FindTile("big.svg", near, TileGrid::Level(3528), column, row) != nullptr;
			farKept += screen.textures.FindTile("big.svg", whole, TileGrid::Level(1176), column, row) != nullptr;
		}
	EXPECT_EQ(kept, 0) << "tiles of the frame before were kept";
	EXPECT_GT(farKept, 0);
}

TEST(SvgCropTest, CutsOnlyPicturesWhoseSizeIsPlain)
{
	struct Case {
		const char *root;
		bool cut;
	};
	const Case cases[] = {
		{R"(<svg width="200" height="100" viewBox="0 0 20 10">)", true},
		{R"(<svg width="200px" height='100px'>)", true},
		{R"(<svg viewBox="-21,-21,42,42">)", true},
		{R"(<svg width="50%" height="100">)", false},
		{R"(<svg width="20mm" height="10mm">)", false},
		{R"(<svg width="200">)", false},
		{R"(<svg width="200" height="100" viewBox="0 0 10 10">)", false}, // the box would be centred
		{R"(<svg width="200" height="100" viewBox="0 0 20 10" preserveAspectRatio="xMinYMin">)", false},
		{R"(<svg width="200" height="100" viewBox="0 0 0 10">)", false},
		{R"(<svg width="200" height="100"/>)", false},
		{R"(<html width="200" height="100">)", false},
	};
	for(const Case &c : cases)
		EXPECT_EQ(SvgCrop::Read(std::string(c.root) + "<rect/></svg>").has_value(), c.cut) << c.root;

	auto crop = SvgCrop::Read(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="10 0 20 10" id="a>b"><rect/></svg>)");
	ASSERT_TRUE(crop);
	EXPECT_EQ(crop->RasterSize({400, 400}).width, 400);
	EXPECT_EQ(crop->RasterSize({400, 400}).height, 200) << "the picture keeps its shape";
	// At 400x200 a raster pixel is a twentieth of a unit: pixels 40..90 are units 2..4.5 from the box's left.
	EXPECT_EQ(crop->Piece({400, 400}, 40, 20, {50, 30}), R"(<svg xmlns="http://www.w3.org/2000/svg" id="a>b" width="50" height="30" preserveAspectRatio="none" viewBox="12 1 2.5 1.5"><rect/></svg>)");
}

TEST(TileGridTest, LevelsFollowTheWholePicturesLadderAndGoOn)
{
	for(int pixels = 1; pixels <= PictureSize::MaxSide; ++pixels)
		ASSERT_EQ(TileGrid::Level(pixels), SdlTextureCache::Bucket(pixels)) << pixels;
	EXPECT_GT(TileGrid::Level(PictureSize::MaxSide + 1), PictureSize::MaxSide);
	EXPECT_LE(TileGrid::Level(PictureSize::MaxSide + 1), PictureSize::MaxSide * 6 / 5);
	EXPECT_EQ(TileGrid::Level(1 << 30), TileGrid::MaxLevel);
}

TEST(TileGridTest, TilesCoverWhatIsAskedWithGuttersBetweenThem)
{
	TileGrid grid({600, 300});
	auto tiles = grid.Overlapping(255.5f, 0, 513, 10);
	ASSERT_EQ(tiles.size(), 3u);
	EXPECT_EQ(tiles[0].x, 0);
	EXPECT_EQ(tiles[2].column, 2);
	EXPECT_EQ(tiles[2].width, 600 - 2 * TileGrid::Side) << "the last column is cut short";
	EXPECT_EQ(tiles[0].gutterLeft, 0) << "no neighbour on the left";
	EXPECT_EQ(tiles[1].gutterLeft + tiles[1].gutterRight, 2);
	EXPECT_EQ(tiles[2].gutterRight, 0);
	EXPECT_EQ(tiles[0].gutterBottom, 1);
	EXPECT_EQ(grid.At(0, 1).gutterBottom, 0);
	EXPECT_EQ(grid.Overlapping(0, 0, 256, 256).size(), 1u) << "an edge on a tile's border reaches no further";
	EXPECT_TRUE(grid.Overlapping(-50, -50, -1, -1).empty());
	EXPECT_TRUE(grid.Overlapping(600, 0, 700, 300).empty());
}

} // namespace
