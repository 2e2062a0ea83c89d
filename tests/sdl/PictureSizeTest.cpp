/*
 * Checks that picture sizes are read from file headers and that oversized pictures are refused
 * before decoding. Helpers build minimal PNG, GIF, BMP and JPEG headers byte by byte, and the
 * fixture writes them into the data folder for PictureSize to read back. The last test sends such
 * a file through the whole SDL backend and looks at the log.
 */
#include "EngineWorld.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureSize.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"

#include <cstdlib>
#include <fstream>

using namespace platform;

namespace {

std::string BigEndian(std::uint32_t value)
{
	return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
		static_cast<char>(value)};
}
std::string LittleEndian(std::uint32_t value, int bytes)
{
	std::string out;
	for(int i = 0; i < bytes; ++i)
		out += static_cast<char>(value >> (8 * i));
	return out;
}

// The headers alone: the size must be read without decoding anything.
std::string Png(std::uint32_t width, std::uint32_t height)
{
	// 13 is the length of the IHDR data: two four-byte sizes and five more bytes. The explicit
	// lengths matter, since a plain literal would end at its first zero byte.
	return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(width) + BigEndian(height)
		+ std::string("\x08\x06\x00\x00\x00", 5);
}

class PictureSizeTest : public EngineWorld {
protected:
	std::filesystem::path Write(const std::string &name, const std::string &bytes)
	{
		// The temporary stream closes at the end of this statement, so the bytes are on disk
		// before the path is handed back.
		std::ofstream(dataFolder / name, std::ios::binary) << bytes;
		return dataFolder / name;
	}
};

TEST_F(PictureSizeTest, ReadsTheSizeFromTheHeaderOfEachRasterFormat)
{
	// The first segment's length, 00 04, counts its own two bytes, so a reader skips four to reach
	// FF C0. The frame stores height before width: 01 2C is 300, 02 58 is 600.
	std::string jpeg = std::string("\xFF\xD8", 2) + std::string("\xFF\xE0\x00\x04\x00\x00", 6) // a segment before the frame
		+ std::string("\xFF\xC0\x00\x11\x08", 5) + std::string("\x01\x2C\x02\x58", 4);         // 600 wide, 300 high
	struct Case {
		const char *name;
		std::string bytes;
		int width, height;
	};
	// The BMP's height is stored as -70, which marks rows kept top to bottom; the size read must
	// still be 70.
	const Case cases[] = {
		{"a.png", Png(16000, 16000), 16000, 16000},
		{"b.gif", "GIF89a" + LittleEndian(320, 2) + LittleEndian(200, 2) + std::string(16, '\0'), 320, 200},
		{"c.bmp", "BM" + std::string(16, '\0') + LittleEndian(5000, 4) + LittleEndian(static_cast<std::uint32_t>(-70), 4),
			5000, 70},
		{"d.jpg", jpeg + std::string(10, '\0'), 600, 300},
	};
	for(const auto &[name, bytes, width, height] : cases) {
		auto size = PictureSize::Read(Write(name, bytes));
		ASSERT_TRUE(size) << name;
		EXPECT_EQ(size->width, width) << name;
		EXPECT_EQ(size->height, height) << name;
	}
	EXPECT_FALSE(PictureSize::Read(Write("e.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='99999'/>")));
	EXPECT_EQ(PictureSize::Oversize(dataFolder / "a.png"), "is 16000x16000 pixels, larger than the 4096x4096 a "
		"picture may be");
	// The cap is inclusive: exactly 4096 on each side passes.
	EXPECT_FALSE(PictureSize::Oversize(Write("f.png", Png(4096, 4096))));
}

TEST_F(PictureSizeTest, TheWindowLeavesOutAPictureLargerThanTheCapWithoutDecodingIt)
{
	// The final 0 keeps a driver already chosen in the environment.
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	Write("huge.png", Png(16000, 16000));
	auto &camera = Create("Camera").AddComponent<Camera>();
	camera.orthographicSize = 640;
	auto &sprite = Create("Picture").AddComponent<SpriteRenderer>();
	sprite.sprite = "huge.png";
	sprite.size = {100, 100};
	SdlBackendOptions options;
	options.assetsFolder = dataFolder;
	options.hidden = true;
	SdlBackend backend(options);
	ASSERT_TRUE(backend.Ready());
	LogCapture log;
	// Two frames are presented, yet the error is expected just once.
	for(int frame = 0; frame < 2; ++frame) {
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
		backend.Invalidate();
	}
	EXPECT_EQ(log.Count(Log::Level::Error, "Cannot draw the picture " + (dataFolder / "huge.png").string()
		+ ": it is 16000x16000 pixels, larger than the 4096x4096 a picture may be; it is left out."), 1);
}

} // namespace
