#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Pictures of assets/ as textures. An SVG is rasterised at the size it is
// drawn, rounded up to the next of a ladder of sizes (each about a fifth
// larger than the last), so it stays sharp at any window size while a
// picture that grows and shrinks in a tween reuses a few rasters; a PNG is
// loaded once. The cache also keeps the tiles of pictures drawn in pieces
// (SdlPictureTiles). It holds at most `budget` bytes of pixels: past that the
// least recently used textures go, never one used since the frame began
// (BeginFrame), so a frame that needs more than the budget still draws whole.
// A picture that cannot be read, or is larger than PictureSize allows, is
// logged once and drawn as nothing.
class SdlTextureCache {
public:
	SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path assetsFolder, std::size_t budget);
	~SdlTextureCache();
	SdlTextureCache(const SdlTextureCache &) = delete;
	SdlTextureCache &operator=(const SdlTextureCache &) = delete;

	SDL_Texture *Get(const std::string &picture, int width, int height);
	// The raster Get would give, only when it is kept.
	SDL_Texture *Find(const std::string &picture, int width, int height);
	// Of a vector picture, the kept raster whose width is nearest.
	SDL_Texture *Nearest(const std::string &picture, int width);
	// A tile of `picture`'s raster at level width x height, when it is kept.
	SDL_Texture *FindTile(const std::string &picture, int width, int height, int column, int row);
	// Keeps a tile made from `surface` (which stays the caller's); column and
	// row -1: the whole picture's raster at width x height, as Get makes it.
	SDL_Texture *AddTile(const std::string &picture, int width, int height, int column, int row, SDL_Surface *surface);
	// A 1x1 white texture, tinted to draw plain rectangles.
	SDL_Texture *White();
	// What is used from now on stays until the next BeginFrame; what the last
	// frame left over the budget goes now.
	void BeginFrame();
	void Clear();

	// Takes effect as the next frame begins.
	void SetBudget(std::size_t bytes) { budget = bytes; }
	std::size_t Budget() const { return budget; }
	std::size_t Size() const { return count; }
	std::size_t Bytes() const { return bytes; }
	static int Bucket(int pixels);

private:
	struct Entry {
		SDL_Texture *texture = nullptr;
		std::size_t bytes = 0;
		std::uint64_t lastUse = 0;
	};
	// Width and height of the raster, and the tile's column and row (-1 for
	// a whole picture).
	using Key = std::tuple<int, int, int, int>;
	// One picture's rasters and tiles (a PNG has one, at 0x0). Looked up by
	// the picture's own name, so a frame's lookups allocate nothing.
	struct Picture {
		bool vector = false;
		bool failed = false;
		std::map<Key, Entry> sizes;
	};

	Picture &PictureOf(const std::string &picture);
	SDL_Texture *Keep(Picture &picture, Key key, SDL_Texture *texture);
	void Evict();

	SDL_Renderer *renderer;
	std::filesystem::path assetsFolder;
	std::map<std::string, Picture> pictures;
	std::size_t count = 0;
	std::size_t bytes = 0;
	std::size_t budget;
	SDL_Texture *white = nullptr;
	std::uint64_t uses = 0;
	std::uint64_t frameStart = 0;
};

} // namespace platform
