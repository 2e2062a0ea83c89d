#pragma once

#include "platform/render/PictureSize.h"
#include "platform/render/SvgCrop.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

// A page without shared memory has no threads (nor this library's jthread).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define FB_TILE_WORKERS 0
#else
#define FB_TILE_WORKERS 1
#endif

namespace platform {

// Rasterises pieces of vector pictures on worker threads, so that no frame
// waits for one: the main thread says which pieces it wants (the latest wish
// replaces the pieces not yet begun, so a pinch that passed a level forgets
// it), and takes the surfaces made since it last looked; textures are made
// from them on the main thread, where the renderer lives. Tiles waiting side
// by side in a row are made in one raster and cut apart: each raster reads
// and flattens the whole picture, which costs a tile of the map more than its
// pixels do. Where threads are not available the pieces are made one row a
// Take on the calling thread. The workers run a little below the main
// thread's priority where the system allows.
class TileRasterizer {
public:
	struct Job {
		std::uint64_t id = 0;
		std::shared_ptr<const std::string> svg; // the piece's own SVG text, unless cut from `crop`
		PictureSize::Size size;
		// A tile: the piece [x, x + size.width) x [y, ...) of `crop`'s raster at
		// `level`, made with the tiles waiting beside it in its row in one raster.
		std::shared_ptr<const SvgCrop> crop;
		PictureSize::Size level;
		int x = 0, y = 0;
	};
	struct Done {
		std::uint64_t id = 0;
		SDL_Surface *surface = nullptr; // the taker's to free; null when it failed
	};

	TileRasterizer();
	~TileRasterizer();
	TileRasterizer(const TileRasterizer &) = delete;
	TileRasterizer &operator=(const TileRasterizer &) = delete;

	// The pieces wanted now, most wanted first; returns the ids of those
	// that were waiting and are no longer wanted.
	std::vector<std::uint64_t> Want(std::vector<Job> jobs);
	std::vector<Done> Take();
	// Waits until every wanted piece is made.
	void Finish();

	static SDL_Surface *Rasterize(const std::string &svg, PictureSize::Size size);
	// Past this many tiles a row is made in more than one raster.
	static constexpr std::size_t MostInARow = 8;

private:
	// Takes the first waiting job and the tiles that wait after it beside it in its row.
	std::vector<Job> TakeRow();
	static std::vector<Done> Make(const std::vector<Job> &row);
#if FB_TILE_WORKERS
	void Work(std::stop_token stop);
#endif

	std::mutex mutex;
	std::condition_variable_any wake, idle;
	std::deque<Job> waiting;
	std::vector<Done> done;
	std::vector<std::uint64_t> working; // the pieces being made
#if FB_TILE_WORKERS
	// Two where the machine has the cores, one on a small one.
	std::vector<std::jthread> workers;
#endif
};

} // namespace platform
