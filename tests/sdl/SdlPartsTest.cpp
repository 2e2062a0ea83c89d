/*
 * Covers parts of the SDL layer that can be tested without a window: finding fonts, reporting a
 * broken font, the ladder of raster sizes and refused display requests. The tests that need files
 * make their own folder under the system's temporary one and remove it at the end; log output is
 * checked through LogCapture.
 */
#include "EngineWorld.h"

#include "platform/Log.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace platform;

TEST(FontLocatorTest, OptionComesFirstAndMissingFontIsLogged)
{
	auto candidates = FontLocator::Candidates("/my/font.ttf");
	ASSERT_FALSE(candidates.empty());
	EXPECT_EQ(candidates.front(), "/my/font.ttf");
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-font-test";
	std::filesystem::create_directories(folder);
	std::ofstream(folder / "Plain.ttf") << "x";
	std::ofstream(folder / "Plain-Bold.ttf") << "x";
	EXPECT_EQ(FontLocator::Find(folder / "Plain.ttf"), folder / "Plain.ttf");
	EXPECT_EQ(FontLocator::BoldOf(folder / "Plain.ttf"), folder / "Plain-Bold.ttf");
	// A font that is already the bold one yields no further bold file.
	EXPECT_FALSE(FontLocator::BoldOf(folder / "Plain-Bold.ttf"));
	std::filesystem::remove_all(folder);
}

TEST(TextCacheTest, AFontThatCannotBeOpenedIsSaidOnceNotOnceASize)
{
	auto folder = std::filesystem::temp_directory_path() / "fivebanners-text-cache-test";
	std::filesystem::create_directories(folder);
	std::ofstream(folder / "Broken.ttf") << "not a font";
	LogCapture log;
	{
		// The cache lives in its own scope, so it is gone before the log is counted and the folder
		// removed.
		SdlTextCache texts(nullptr, folder / "Broken.ttf", std::nullopt);
		// Three sizes, with 20 also asked for in bold, must together leave a single log line.
		for(int size : {12, 20, 33})
			EXPECT_FALSE(texts.Get("Dia 1", size, size == 20, 0, TextAlignment::Center).texture);
	}
	EXPECT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("Cannot open the font " + (folder / "Broken.ttf").string()));
	std::filesystem::remove_all(folder);
}

TEST(TextureCacheTest, SizeLadderCoversEverySizeWithLittleWaste)
{
	int previous = 0;
	for(int pixels = 1; pixels <= 4096; ++pixels) {
		int bucket = SdlTextureCache::Bucket(pixels);
		EXPECT_GE(bucket, pixels);
		// A raster may exceed the request by about a fifth: 100 pixels allow a bucket up to 121.
		// The floor of 8 leaves room for tiny sizes, where a fifth is less than a pixel.
		EXPECT_LE(bucket, std::max(8, static_cast<int>(static_cast<float>(pixels) * 1.2f) + 1)) << pixels;
		EXPECT_GE(bucket, previous);
		previous = bucket;
	}
	EXPECT_EQ(SdlTextureCache::Bucket(100000), SdlTextureCache::Bucket(4096)) << "rasters are capped";
}

TEST(DisplayTest, RequestsWithoutAWindowAreLoggedAndRefused)
{
	LogCapture log;
	EXPECT_FALSE(Display::RequestResolution(1080, 1920, Display::FullScreenMode::ExclusiveFullScreen, 60));
	EXPECT_FALSE(Display::OpenUrl(""));
	EXPECT_EQ(log.Lines().size(), 2u);
}
