#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Pictures of assets/ as textures. An SVG is rasterised at the size it is
// drawn, rounded up to the next of a ladder of sizes (each about a fifth
// larger than the last), so it stays sharp at any window size while a
// picture that grows and shrinks in a tween reuses a few rasters; a PNG is
// loaded once. The least recently used textures go when there are too many.
// A picture that cannot be read is logged once and drawn as nothing.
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

	std::size_t Size() const { return entries.size(); }
	static int Bucket(int pixels);

private:
	struct Entry {
		SDL_Texture *texture = nullptr;
		std::uint64_t lastUse = 0;
	};

	void Evict();

	SDL_Renderer *renderer;
	std::filesystem::path assetsFolder;
	std::map<std::string, Entry> entries;
	std::set<std::string> failed;
	SDL_Texture *white = nullptr;
	std::uint64_t uses = 0;
	std::size_t limit = 384;
};

} // namespace platform
