#pragma once

#include "platform/render/PictureSize.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

// Rasterises pieces of vector pictures on worker threads, so that no frame
// waits for one: the main thread says which pieces it wants (the latest wish
// replaces the pieces not yet begun, so a pinch that passed a level forgets
// it), and takes the surfaces made since it last looked; textures are made
// from them on the main thread, where the renderer lives. Where threads are
// not available the pieces are made one a Take on the calling thread.
class TileRasterizer {
public:
	struct Job {
		std::uint64_t id = 0;
		std::shared_ptr<const std::string> svg; // the piece's own SVG text (SvgCrop::Piece)
		PictureSize::Size size;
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

private:
	void Work(std::stop_token stop);

	std::mutex mutex;
	std::condition_variable_any wake, idle;
	std::deque<Job> waiting;
	std::vector<Done> done;
	std::vector<std::uint64_t> working; // the pieces being made
	// Two where the machine has the cores, one on a small one.
	std::vector<std::jthread> workers;
};

} // namespace platform
