#pragma once

#include "platform/render/DrawCommand.h"
#include "platform/render/PictureSize.h"
#include "platform/render/SvgCrop.h"
#include "platform/render/TileGrid.h"
#include "platform/sdl/TileRasterizer.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlTextureCache;

// Vector pictures made on the rasteriser's worker, so that no frame waits
// for one. A large picture (the map) is drawn in tiles: its raster at the
// size it is drawn is cut into a grid (TileGrid), and only the tiles that
// show are made. A tile not made yet is drawn from a level made lately, or
// the last one drawn whole, that has its place, scaled, or else from a small raster of the whole
// picture made at once the first time, so the picture is never missing. A
// smaller picture already shown at another size stands in, scaled, while its
// new size is made (Whole). The frame is drawn again as they come. What the
// worker makes lives in the texture cache with the other pictures, under its
// byte budget. Pictures that are turned, cut by a fill, fitted to their box,
// or whose size cannot be read plainly are never tiled.
class SdlPictureTiles {
public:
	// Past this many pixels a picture's raster is drawn in tiles.
	static constexpr int TiledArea = 1 << 20;
	// The whole picture drawn while its tiles are made fits in about this
	// square: small enough to be made at once (some 15 ms for the map).
	static constexpr int CoarseSide = 240;
	static constexpr std::chrono::milliseconds UploadBudget{2};
	// How many levels that tiles came for lately may stand in for a tile.
	static constexpr std::size_t RecentLevels = 4;

	// `wholePixels`: the renderer rounds each copy's place and samples only
	// inside its source (SDL's software renderer), so tiles go to whole
	// pixels shared with their neighbours, or seams would show.
	SdlPictureTiles(SDL_Renderer *renderer, SdlTextureCache &textures, std::filesystem::path assetsFolder,
		bool wholePixels);
	~SdlPictureTiles();
	SdlPictureTiles(const SdlPictureTiles &) = delete;
	SdlPictureTiles &operator=(const SdlPictureTiles &) = delete;

	// Draws `command` at `window` (window pixels) when it is a picture to
	// draw in tiles, the tiles that reach into what the renderer's clip
	// leaves of `screen`; false when it is not one.
	bool Draw(const DrawCommand &command, const Rect &window, const Rect &screen);
	// A whole frame is drawn from here on (a part only adds to what it wants).
	void BeginFrame();
	// Hands the tiles the frame lacked to the worker (a tiled picture hands
	// its own as soon as it is drawn).
	void EndFrame();
	// Turns the tiles made since the last call into textures, for about
	// UploadBudget (the rest wait for the next call) or `all` of them; true
	// when any came (what is shown may now be drawn sharper).
	bool Collect(bool all = false);
	// The texture to draw a picture of `width` x `height` whole with: its
	// raster at that size when kept; else, for a vector picture already made
	// at another size, that one, while the worker makes the new size (a
	// pinch changes the size of every picture on the map at once); else the
	// raster made at once.
	SDL_Texture *Whole(const std::string &picture, int width, int height);
	// Asks the worker, after what the frame shows, for a vector picture that
	// does not show yet at the size it would be drawn whole (one about to
	// slide in), unless it is kept.
	void Prepare(const std::string &picture, int width, int height);
	// Whether the last frame drew some picture or tile from a stand-in.
	bool Missing() const { return missing; }
	// The window pixels that the copies of tiles and their stand-ins covered
	// since the frame began: about the pictures' part of the screen, or
	// something is drawn over and over.
	double CopiedPixels() const { return copiedPixels; }
	// Waits until the tiles the last frame lacked are made, and takes them.
	void Finish();

private:
	using TileKey = std::tuple<std::string, int, int, int, int>; // picture, level width, height, column, row (-1: whole)
	struct Picture {
		std::shared_ptr<const std::string> text; // an SVG's, when it could be read
		std::shared_ptr<const SvgCrop> crop;
		std::vector<PictureSize::Size> levels; // tiles came for lately, the latest first
		std::optional<PictureSize::Size> complete; // the last level drawn with every tile it needed
	};

	struct Pending {
		TileKey key;
		TileRasterizer::Job job;
		bool made = false; // among the arrived
	};

	Picture &Read(const std::string &picture);
	// The picture when it can be cut in tiles.
	Picture *Tiled(const std::string &picture);
	// Draws the tiles of `level` that cover [left, right) x [top, bottom)
	// (window pixels), when every one of them is kept; false (and nothing
	// drawn) otherwise.
	bool DrawLevel(const DrawCommand &command, const Rect &window, PictureSize::Size level, const SvgCrop &crop,
		float left, float top, float right, float bottom);
	// Copies what the coarse whole has of `place` (window pixels).
	void CopyCoarse(SDL_Texture *coarse, const DrawCommand &command, const Rect &window, const SDL_Rect &place);
	// Copies a tile to its place; x0..x1, y0..y1 are window pixels.
	void Copy(SDL_Texture *texture, const DrawCommand &command, SDL_Rect source, float x0, float y0, float x1, float y1);
	void Want(const std::string &picture, const std::shared_ptr<const SvgCrop> &crop, PictureSize::Size level,
		const TileGrid::Tile &tile);
	// Asks the worker for `key` (the job `make` gives, its id left to this)
	// unless it is asked already, among `into`'s jobs.
	void Want(const TileKey &key, const std::function<TileRasterizer::Job()> &make, std::vector<TileRasterizer::Job> &into);

	SDL_Renderer *renderer;
	SdlTextureCache &textures;
	std::filesystem::path assetsFolder;
	std::map<std::string, Picture> pictures;
	std::unique_ptr<TileRasterizer> rasterizer; // started with the first tile wanted
	std::map<TileKey, std::uint64_t> pendingIds;
	std::map<std::uint64_t, Pending> pending;
	std::vector<TileRasterizer::Job> wanted;
	std::vector<TileRasterizer::Job> prepared; // wanted after the others
	// What the frame wanted since it began: a tile that arrives after the
	// map moved on from it is let go, not kept in the cache's room.
	std::set<std::uint64_t> frameWants;
	std::deque<TileRasterizer::Done> arrived; // made, not yet textures
	std::uint64_t nextId = 1;
	bool missing = false;
	bool wholePixels = false;
	double copiedPixels = 0;
};

} // namespace platform
