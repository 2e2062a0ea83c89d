#include "platform/sdl/TileRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr bool threads = FB_TILE_WORKERS;

} // namespace

TileRasterizer::TileRasterizer()
{
#if FB_TILE_WORKERS
	unsigned count = std::thread::hardware_concurrency() >= 4 ? 2 : 1;
	for(unsigned i = 0; i < count; ++i)
		workers.emplace_back([this](std::stop_token stop) { Work(stop); });
#endif
}

TileRasterizer::~TileRasterizer()
{
#if FB_TILE_WORKERS
	for(auto &worker : workers)
		worker.request_stop();
	wake.notify_all();
	workers.clear(); // joins them
#endif
	for(const Done &piece : done)
		if(piece.surface)
			SDL_FreeSurface(piece.surface);
}

SDL_Surface *TileRasterizer::Rasterize(const std::string &svg, PictureSize::Size size)
{
	SDL_RWops *stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
	if(!stream)
		return nullptr;
	SDL_Surface *surface = IMG_LoadSizedSVG_RW(stream, size.width, size.height);
	SDL_RWclose(stream);
	return surface;
}

std::vector<std::uint64_t> TileRasterizer::Want(std::vector<Job> jobs)
{
	std::vector<std::uint64_t> dropped;
	{
		std::lock_guard lock(mutex);
		for(const Job &job : waiting)
			if(std::none_of(jobs.begin(), jobs.end(), [&](const Job &wanted) { return wanted.id == job.id; }))
				dropped.push_back(job.id);
		// A piece being made is made once, wanted again or not.
		std::erase_if(jobs, [this](const Job &job) {
			return std::find(working.begin(), working.end(), job.id) != working.end();
		});
		waiting.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
	}
	wake.notify_all();
	return dropped;
}

std::vector<TileRasterizer::Done> TileRasterizer::Take()
{
	if constexpr(!threads) {
		if(!waiting.empty()) {
			Job job = std::move(waiting.front());
			waiting.pop_front();
			done.push_back({job.id, Rasterize(*job.svg, job.size)});
		}
	}
	std::lock_guard lock(mutex);
	return std::exchange(done, {});
}

void TileRasterizer::Finish()
{
	if constexpr(!threads) {
		for(; !waiting.empty(); waiting.pop_front())
			done.push_back({waiting.front().id, Rasterize(*waiting.front().svg, waiting.front().size)});
		return;
	}
	std::unique_lock lock(mutex);
	idle.wait(lock, [this] { return waiting.empty() && working.empty(); });
}

#if FB_TILE_WORKERS
void TileRasterizer::Work(std::stop_token stop)
{
#if defined(__linux__)
	// A little below the renderer's threads: a software renderer's frame
	// waits for its slowest thread, on a busy machine too, while a tile may
	// come a frame later. Not far below, or a busy machine would starve the
	// tiles a screenshot waits for. (Linux's nice value is the thread's own.)
	auto self = static_cast<id_t>(gettid());
	setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + 5);
#endif
	std::unique_lock lock(mutex);
	while(true) {
		wake.wait(lock, stop, [this] { return !waiting.empty(); });
		if(stop.stop_requested())
			return;
		Job job = std::move(waiting.front());
		waiting.pop_front();
		working.push_back(job.id);
		lock.unlock();
		SDL_Surface *surface = Rasterize(*job.svg, job.size);
		lock.lock();
		done.push_back({job.id, surface});
		std::erase(working, job.id);
		if(waiting.empty() && working.empty())
			idle.notify_all();
	}
}
#endif

} // namespace platform
