#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Pictures of assets/ as textures. An SVG is rasterised at the size it is
// drawn, rounded up to the next of a ladder of sizes (each about a fifth
// larger than the last), so it stays sharp at any window size while a
// picture that grows and shrinks in a tween reuses a few rasters; a PNG is
// loaded once. The least recently used textures go when there are too many.
// A picture that cannot be read, or is larger than PictureSize allows, is
// logged once and drawn as nothing.
class SdlTextureCache {
public:
	SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path assetsFolder);
	~SdlTextureCache();
	SdlTextureCache(const SdlTextureCache &) = delete;
	SdlTextureCache &operator=(const SdlTextureCache &) = delete;

	SDL_Texture *Get(const std::string &picture, int width, int height);
	// A 1x1 white texture, tinted to draw plain rectangles.
	SDL_Texture *White();
	void Clear();

	std::size_t Size() const { return count; }
	static int Bucket(int pixels);

private:
	struct Entry {
		SDL_Texture *texture = nullptr;
		std::uint64_t lastUse = 0;
	};
	// One picture's rasters by size (a PNG has one, at 0x0). Looked up by
	// the picture's own name, so a frame's lookups allocate nothing.
	struct Picture {
		bool vector = false;
		bool failed = false;
		std::map<std::pair<int, int>, Entry> sizes;
	};

	void Evict();

	SDL_Renderer *renderer;
	std::filesystem::path assetsFolder;
	std::map<std::string, Picture> pictures;
	std::size_t count = 0;
	SDL_Texture *white = nullptr;
	std::uint64_t uses = 0;
	std::size_t limit = 384;
};

} // namespace platform
