#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The size a picture file says it has, read from its header without
// decoding it (PNG, JPEG, GIF, BMP), and the largest picture the game
// decodes: a picture takes four bytes a pixel once decoded, so a
// 16000x16000 one would take a gigabyte before anything showed it. The
// drawing refuses larger ones, and the content validator reports them.
class PictureSize {
public:
	static constexpr int MaxSide = 4096;

	struct Size {
		int width = 0, height = 0;
	};

	// None for formats it does not know (SVG, drawn at the size it is
	// shown) and headers it cannot read.
	static std::optional<Size> Read(const std::filesystem::path &file);
	static bool Fits(Size size) { return size.width <= MaxSide && size.height <= MaxSide; }
	// "is 16000x16000 pixels, larger than the 4096x4096 a picture may be",
	// or none when the picture fits or its size is not known before decoding.
	static std::optional<std::string> Oversize(const std::filesystem::path &file);
	static std::string Describe(Size size);
};

} // namespace platform
