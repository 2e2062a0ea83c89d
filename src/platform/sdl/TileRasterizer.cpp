/*
 * Turns a queue of wanted pieces into surfaces, on workers or, without threads, on the caller. A
 * piece moves from waiting through working to done, and Take hands it over. With workers, the
 * mutex guards these three lists, while the slow rasterising runs outside it. TakeRow groups
 * neighbouring tiles and Make renders the group, so one raster can answer several jobs.
 */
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
	// hardware_concurrency may return 0 when the number is unknown, which gives one worker.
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
	// The join must come before the loop below, because a worker in the middle of a row still adds
	// its pieces to done. Jobs still waiting are left unmade.
	workers.clear(); // joins them
#endif
	for(const Done &piece : done)
		if(piece.surface)
			SDL_FreeSurface(piece.surface);
}

// The stream reads the bytes of svg in place, so it is closed before returning. The caller frees
// the surface; null means failure.
SDL_Surface *TileRasterizer::Rasterize(const std::string &svg, PictureSize::Size size)
{
	SDL_RWops *stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
	if(!stream)
		return nullptr;
	SDL_Surface *surface = IMG_LoadSizedSVG_RW(stream, size.width, size.height);
	SDL_RWclose(stream);
	return surface;
}

// Needs a job in waiting and, with workers, the mutex held. Only the front of the queue is looked
// at, so a job that does not fit ends the row and the order of wishes is kept.
std::vector<TileRasterizer::Job> TileRasterizer::TakeRow()
{
	std::vector<Job> row;
	row.reserve(MostInARow); // `first` stays where it is
	row.push_back(std::move(waiting.front()));
	waiting.pop_front();
	const Job &first = row.front();
	int right = first.x + first.size.width;
	while(first.crop && !waiting.empty() && row.size() < MostInARow) {
		const Job &next = waiting.front();
		// Tiles 256 wide at x 0, 256 and 512 join, moving right to 768; one at 1024 would leave a
		// gap and stays queued. No x lies left of the first, so Make's offsets are never negative.
		bool beside = next.crop == first.crop && next.level.width == first.level.width
			&& next.level.height == first.level.height && next.y == first.y && next.size.height == first.size.height
			&& next.x >= first.x && next.x <= right;
		if(!beside)
			break;
		right = std::max(right, next.x + next.size.width);
		row.push_back(std::move(waiting.front()));
		waiting.pop_front();
	}
	return row;
}

// Gives one Done for each job, in order, with a null surface where rasterising failed, so no id
// goes unanswered. Tiles 256 wide at x 512 and 768 share a raster 512 wide, and the second is
// copied from byte 1024 of each line.
std::vector<TileRasterizer::Done> TileRasterizer::Make(const std::vector<Job> &row)
{
	const Job &first = row.front();
	if(!first.crop)
		return {{first.id, first.svg ? Rasterize(*first.svg, first.size) : nullptr}};
	int right = first.x;
	for(const Job &job : row)
		right = std::max(right, job.x + job.size.width);
	PictureSize::Size size{right - first.x, first.size.height};
	SDL_Surface *raster = Rasterize(first.crop->Piece(first.level, first.x, first.y, size), size);
	std::vector<Done> made;
	for(const Job &job : row) {
		SDL_Surface *piece = nullptr;
		// A lone tile takes the raster itself without a copy; the exchange leaves null, so it is
		// not freed below.
		if(raster && row.size() == 1)
			piece = std::exchange(raster, nullptr);
		else if(raster && (piece = SDL_CreateRGBSurfaceWithFormat(0, job.size.width, job.size.height, 32,
							   raster->format->format))) {
			// Row by row, byte for byte: the tile as it would have been made alone.
			const auto *from = static_cast<const std::uint8_t *>(raster->pixels) + (job.x - first.x) * 4;
			auto *to = static_cast<std::uint8_t *>(piece->pixels);
			for(int y = 0; y < job.size.height; ++y)
				std::copy_n(from + y * raster->pitch, job.size.width * 4, to + y * piece->pitch);
		}
		made.push_back({job.id, piece});
	}
	if(raster)
		SDL_FreeSurface(raster);
	return made;
}

// With 1, 2 and 3 waiting and 0 being made, wanting 0, 3 and 4 returns 1 and 2 and leaves 3 and 4
// waiting. An empty wish clears the queue.
std::vector<std::uint64_t> TileRasterizer::Want(std::vector<Job> jobs)
{
	std::vector<std::uint64_t> dropped;
	{
		std::lock_guard lock(mutex);
		for(const Job &job : waiting)
			if(std::none_of(jobs.begin(), jobs.end(), [&](const Job &wanted) { return wanted.id == job.id; }))
				dropped.push_back(job.id);
		// A piece being made, or made and not yet taken, is made once, wanted again or not.
		std::erase_if(jobs, [this](const Job &job) {
			return std::find(working.begin(), working.end(), job.id) != working.end()
				|| std::any_of(done.begin(), done.end(), [&](const Done &piece) { return piece.id == job.id; });
		});
		waiting.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
	}
	wake.notify_all();
	return dropped;
}

std::vector<TileRasterizer::Done> TileRasterizer::Take()
{
	if constexpr(!threads) {
		if(!waiting.empty())
			for(const Done &piece : Make(TakeRow()))
				done.push_back(piece);
	}
	std::lock_guard lock(mutex);
	return std::exchange(done, {});
}

void TileRasterizer::Finish()
{
	if constexpr(!threads) {
		while(!waiting.empty())
			for(const Done &piece : Make(TakeRow()))
				done.push_back(piece);
		return;
	}
	std::unique_lock lock(mutex);
	// A row leaves waiting before it is made, so an empty queue alone does not mean the work is
	// over. The surfaces still have to be fetched with Take.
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
		std::vector<Job> row = TakeRow();
		// Noted under the same lock that took the row from waiting, so Want and Finish never find
		// a piece in neither list.
		for(const Job &job : row)
			working.push_back(job.id);
		lock.unlock();
		std::vector<Done> made = Make(row);
		lock.lock();
		for(const Done &piece : made) {
			done.push_back(piece);
			std::erase(working, piece.id);
		}
		if(waiting.empty() && working.empty())
			idle.notify_all();
	}
}
#endif

} // namespace platform
