/*
 * Finds a picture's width and height from the first bytes of its file and tells whether they
 * exceed MaxSide. Read goes by the signature to choose the format and its byte order; only JPEG
 * needs a walk further into the file. The sides then pass through Sized, which keeps them within
 * an int.
 */
#include "platform/render/PictureSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

std::uint32_t BigEndian(const unsigned char *bytes, int count)
{
	std::uint32_t value = 0;
	for(int i = 0; i < count; ++i)
		value = value << 8 | bytes[i];
	return value;
}

std::uint32_t LittleEndian(const unsigned char *bytes, int count)
{
	std::uint32_t value = 0;
	// The last byte is the highest, so the loop runs backwards: 0x34 0x12 gives 0x1234.
	for(int i = count - 1; i >= 0; --i)
		value = value << 8 | bytes[i];
	return value;
}

std::optional<PictureSize::Size> Sized(std::uint64_t width, std::uint64_t height)
{
	// Beyond an int the picture is oversized all the same.
	auto clamp = [](std::uint64_t side) { return static_cast<int>(std::min<std::uint64_t>(side, 1u << 30)); };
	return PictureSize::Size{clamp(width), clamp(height)};
}

// A JPEG's size is in its start-of-frame segment, after any others.
std::optional<PictureSize::Size> JpegSize(std::ifstream &in)
{
	in.seekg(2);
	for(int segments = 0; segments < 1000 && in; ++segments) {
		unsigned char marker[4];
		if(!in.read(reinterpret_cast<char *>(marker), 4) || marker[0] != 0xFF)
			return std::nullopt;
		std::uint32_t length = BigEndian(marker + 2, 2);
		// C4, C8 and CC lie in the same range but do not start a frame.
		bool startOfFrame = marker[1] >= 0xC0 && marker[1] <= 0xCF && marker[1] != 0xC4 && marker[1] != 0xC8
			&& marker[1] != 0xCC;
		if(startOfFrame) {
			unsigned char frame[5];
			if(!in.read(reinterpret_cast<char *>(frame), 5))
				return std::nullopt;
			// After one byte of sample precision, the height comes before the width.
			return Sized(BigEndian(frame + 3, 2), BigEndian(frame + 1, 2));
		}
		// The length counts its own two bytes, already read; a smaller value would wrap round in
		// the subtraction below.
		if(length < 2)
			return std::nullopt;
		in.seekg(length - 2, std::ios::cur);
	}
	return std::nullopt;
}

} // namespace

std::optional<PictureSize::Size> PictureSize::Read(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	std::array<unsigned char, 26> head{};
	// A GIF needs only its first 10 bytes, so a file shorter than 26 may go on; the unread rest of
	// `head` stays zero.
	if(!in.read(reinterpret_cast<char *>(head.data()), head.size()) && in.gcount() < 10)
		return std::nullopt;
	static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if(std::memcmp(head.data(), png, sizeof png) == 0 && std::memcmp(head.data() + 12, "IHDR", 4) == 0)
		return Sized(BigEndian(head.data() + 16, 4), BigEndian(head.data() + 20, 4));
	if(std::memcmp(head.data(), "GIF8", 4) == 0)
		return Sized(LittleEndian(head.data() + 6, 2), LittleEndian(head.data() + 8, 2));
	if(head[0] == 'B' && head[1] == 'M' && in.gcount() >= 26) {
		// The height is negative for a picture stored top row first.
		auto height = static_cast<std::int32_t>(LittleEndian(head.data() + 22, 4));
		// Widened before the minus, since the lowest 32-bit value has no positive counterpart in
		// 32 bits.
		std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
		return Sized(LittleEndian(head.data() + 18, 4), rows);
	}
	if(head[0] == 0xFF && head[1] == 0xD8) {
		// A file shorter than 26 bytes has left the stream failed, and seekg would then not move
		// it.
		in.clear();
		return JpegSize(in);
	}
	return std::nullopt;
}

std::optional<std::string> PictureSize::Oversize(const std::filesystem::path &file)
{
	auto size = Read(file);
	if(!size || Fits(*size))
		return std::nullopt;
	return "is " + Describe(*size) + " pixels, larger than the " + Describe({MaxSide, MaxSide}) + " a picture may be";
}

std::string PictureSize::Describe(Size size)
{
	return std::to_string(size.width) + "x" + std::to_string(size.height);
}

} // namespace platform
