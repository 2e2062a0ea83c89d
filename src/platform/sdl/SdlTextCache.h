#pragma once

#include "platform/ui/Text.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Rendered texts as textures, white, so that colour and alpha changes only
// tint them; with an outline width, the glyphs' outlines alone (each side
// larger by that many pixels). Keyed by text, pixel size, face, wrap width,
// alignment and outline; the
// least recently used go when there are too many. Fonts are opened once per
// pixel size. Without a font every text is drawn as nothing (logged once).
class SdlTextCache {
public:
	struct Rendered {
		SDL_Texture *texture = nullptr;
		int width = 0, height = 0;
	};

	SdlTextCache(SDL_Renderer *renderer, std::optional<std::filesystem::path> regular,
		std::optional<std::filesystem::path> bold);
	~SdlTextCache();
	SdlTextCache(const SdlTextCache &) = delete;
	SdlTextCache &operator=(const SdlTextCache &) = delete;

	Rendered Get(const std::string &text, int pixelSize, bool bold, int wrapWidth, TextAlignment alignment,
		int outline = 0);
	std::size_t Size() const { return count; }

	// The pixel size at which a text `width` pixels wide at `pixelSize`
	// fits `boxWidth`: smaller in proportion, never below half, and
	// `pixelSize` itself when it fits already.
	static int FittedPixelSize(int pixelSize, int width, float boxWidth);

private:
	// Everything but the text itself; the text is the outer key, so a
	// frame's lookups allocate nothing.
	using Style = std::tuple<int, bool, int, int, int>;
	struct Entry {
		Rendered rendered;
		std::uint64_t lastUse = 0;
	};

	TTF_Font *Font(int pixelSize, bool bold);
	void Evict();

	SDL_Renderer *renderer;
	std::optional<std::filesystem::path> regular, bold;
	std::map<std::pair<int, bool>, TTF_Font *> fonts;
	std::set<std::filesystem::path> unreadableFaces; // said once each, not once a size
	std::map<std::string, std::map<Style, Entry>> entries;
	std::size_t count = 0;
	std::uint64_t uses = 0;
	std::size_t limit = 512;
};

} // namespace platform
