/*
 * Large vector pictures are drawn tile by tile, and a worker makes the rasters while frames go on.
 * Draw looks each visible tile up in the shared texture cache; what is lacking goes through Want
 * into a job with an id, and EndFrame hands the list to the worker. Collect takes the finished
 * surfaces, matches them by id with the pending entries and puts them in the cache, where the next
 * Draw finds them. BeginFrame must come before a whole frame's drawing, because it empties the
 * lists that Draw, Whole and Prepare fill. Nothing here takes a lock, so these calls belong on one
 * thread.
 */
#include "platform/sdl/SdlPictureTiles.h"

#include "platform/Log.h"
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Clamping first keeps the cast within 0 to 255; 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float component)
{
	return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255));
}

} // namespace

SdlPictureTiles::SdlPictureTiles(SDL_Renderer *renderer, SdlTextureCache &textures, std::filesystem::path assetsFolder,
	bool wholePixels)
	: renderer(renderer), textures(textures), assetsFolder(std::move(assetsFolder)), wholePixels(wholePixels)
{
}

// Each picture is read from disk once, and a failed read is remembered too, as an entry with
// neither text nor crop. The reference stays valid while other pictures are added, since a
// std::map does not move its elements.
SdlPictureTiles::Picture &SdlPictureTiles::Read(const std::string &picture)
{
	auto known = pictures.find(picture);
	if(known == pictures.end()) {
		Picture entry;
		std::string extension = std::filesystem::path(picture).extension().string();
		// std::tolower is undefined for negative values, which a plain char may hold, hence the
		// unsigned char.
		std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
			return static_cast<char>(std::tolower(c));
		});
		if(extension == ".svg") {
			std::ifstream in(assetsFolder / picture, std::ios::binary);
			std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
			// A file that did not open also gives an empty string, so the stream's state decides
			// whether the text counts as read.
			if(in.is_open() && !in.bad()) {
				// Without a crop the text is still kept: the worker can then make the picture
				// whole, though never in tiles.
				if(auto crop = SvgCrop::Read(text))
					entry.crop = std::make_shared<const SvgCrop>(std::move(*crop));
				// Shared and constant, so a job holds on to the text even after Collect resets the
				// entry's own pointer. The move comes after SvgCrop::Read, which needs the text.
				entry.text = std::make_shared<const std::string>(std::move(text));
			}
		}
		known = pictures.emplace(picture, std::move(entry)).first;
	}
	return known->second;
}

// Null for a picture without a crop, including one whose crop Collect dropped after a tile failed.
SdlPictureTiles::Picture *SdlPictureTiles::Tiled(const std::string &picture)
{
	Picture &entry = Read(picture);
	return entry.crop ? &entry : nullptr;
}

SDL_Texture *SdlPictureTiles::Whole(const std::string &picture, int width, int height)
{
	if(SDL_Texture *kept = textures.Find(picture, width, height))
		return kept;
	SDL_Texture *standIn = textures.Nearest(picture, width);
	const Picture &entry = Read(picture);
	// With nothing to show meanwhile, or no text for the worker, the raster is made here and now,
	// and the frame waits for it.
	if(!standIn || !entry.text)
		return textures.Get(picture, width, height);
	PictureSize::Size size{SdlTextureCache::Bucket(width), SdlTextureCache::Bucket(height)};
	// Column and row -1 mark a whole picture in the key. The id 0 is filled in by Want, which
	// calls the lambda before it returns, and only for a new key.
	Want({picture, size.width, size.height, -1, -1}, [&] { return TileRasterizer::Job{0, entry.text, size, nullptr, {}, 0, 0}; }, wanted);
	missing = true;
	return standIn;
}

void SdlPictureTiles::Prepare(const std::string &picture, int width, int height)
{
	if(textures.Find(picture, width, height))
		return;
	const Picture &entry = Read(picture);
	if(!entry.text)
		return;
	// The raster is counted at 4 bytes a pixel: 256 x 256 adds 262,144 bytes, and the sum with
	// what is kept may not pass half the budget.
	PictureSize::Size size{SdlTextureCache::Bucket(width), SdlTextureCache::Bucket(height)};
	// Only into room to spare: it must never push out what a frame draws.
	if(textures.Bytes() + static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4
		> textures.Budget() / 2)
		return;
	// These jobs go to `prepared`, which EndFrame puts behind `wanted`. `missing` stays as it is,
	// because nothing on screen lacks this picture.
	Want({picture, size.width, size.height, -1, -1}, [&] { return TileRasterizer::Job{0, entry.text, size, nullptr, {}, 0, 0}; }, prepared);
}

bool SdlPictureTiles::Draw(const DrawCommand &command, const Rect &window, const Rect &screen)
{
	if(command.kind != DrawCommand::Kind::Picture || command.rotation != 0 || command.fill < 1 || command.preserveAspect)
		return false;
	Picture *entry = Tiled(command.picture);
	if(!entry)
		return false;
	const SvgCrop &crop = *entry->crop;
	// Tiles are kept under the level, not the exact window size, so window sizes that share a
	// level share their tiles.
	PictureSize::Size level{TileGrid::Level(static_cast<int>(std::ceil(window.width))),
		TileGrid::Level(static_cast<int>(std::ceil(window.height)))};
	PictureSize::Size raster = crop.RasterSize(level);
	// The product is taken as long long, since 50,000 x 50,000 would overflow an int. Exactly 1024
	// x 1024 is still not tiled.
	if(static_cast<long long>(raster.width) * raster.height <= TiledArea)
		return false;

	// What shows of the picture: the screen, within the clip being drawn to.
	SDL_Rect clip{};
	bool clipped = SDL_RenderIsClipEnabled(renderer);
	SDL_RenderGetClipRect(renderer, &clip);
	float left = std::max(screen.x, window.x), top = std::max(screen.y, window.y);
	float right = std::min(screen.x + screen.width, window.x + window.width);
	float bottom = std::min(screen.y + screen.height, window.y + window.height);
	if(clipped) {
		left = std::max(left, static_cast<float>(clip.x));
		top = std::max(top, static_cast<float>(clip.y));
		right = std::min(right, static_cast<float>(clip.x + clip.w));
		bottom = std::min(bottom, static_cast<float>(clip.y + clip.h));
	}
	if(right <= left || bottom <= top)
		return true;
	// Raster pixels for each window pixel: a raster 2048 wide in a window width of 1600 gives
	// 1.28, so 400 pixels in from the left is raster column 512. Dividing by it leads back to the
	// window.
	float perX = static_cast<float>(raster.width) / window.width, perY = static_cast<float>(raster.height) / window.height;
	TileGrid grid(raster);
	std::vector<TileGrid::Tile> lacking;
	for(const auto &tile : grid.Overlapping((left - window.x) * perX, (top - window.y) * perY, (right - window.x) * perX,
			(bottom - window.y) * perY)) {
		if(SDL_Texture *texture = textures.FindTile(command.picture, level.width, level.height, tile.column, tile.row))
			Copy(texture, command, {tile.gutterLeft, tile.gutterTop, tile.width, tile.height},
				window.x + static_cast<float>(tile.x) / perX, window.y + static_cast<float>(tile.y) / perY,
				window.x + static_cast<float>(tile.x + tile.width) / perX, window.y + static_cast<float>(tile.y + tile.height) / perY);
		else {
			lacking.push_back(tile);
			Want(command.picture, entry->crop, level, tile);
		}
	}
	if(lacking.empty()) {
		// Complete only for the part that showed in this draw; DrawLevel looks every tile up again
		// before relying on it.
		entry->complete = level;
		return true;
	}
	// The workers begin on them now, while the rest of the frame is drawn.
	EndFrame();

	// Each lacking tile's place, in whole pixels shared with its neighbours,
	// is drawn from the latest other level that has all of it, or the last
	// one drawn whole, or else from the coarse whole.
	std::vector<PictureSize::Size> levels = entry->levels;
	// Added last, so the recent levels are tried before it.
	if(entry->complete)
		levels.push_back(*entry->complete);
	missing = true;
	// Neighbouring tiles round the same shared edge, so their places meet without gap or overlap:
	// an edge at 100.4 ends one at 100 and starts the next at 100.
	auto edge = [](float at) { return static_cast<int>(std::lround(at)); };
	for(const auto &tile : lacking) {
		float x0 = window.x + static_cast<float>(tile.x) / perX, y0 = window.y + static_cast<float>(tile.y) / perY;
		float x1 = window.x + static_cast<float>(tile.x + tile.width) / perX;
		float y1 = window.y + static_cast<float>(tile.y + tile.height) / perY;
		SDL_Rect place{edge(x0), edge(y0), edge(x1) - edge(x0), edge(y1) - edge(y0)};
		// The place is narrowed to the caller's clip by hand, since setting a new clip replaces
		// the old one instead of adding to it.
		if(clipped && !SDL_IntersectRect(&place, &clip, &place))
			continue;
		// Rounding can leave nothing of a thin place: 10.1 to 10.4 becomes 10 to 10.
		if(place.w <= 0 || place.h <= 0)
			continue;
		SDL_RenderSetClipRect(renderer, &place);
		// Stops at the first level that could draw the place. The current level is skipped, as it
		// is the one lacking this tile.
		bool drawn = std::any_of(levels.begin(), levels.end(), [&](PictureSize::Size at) {
			return !(at.width == level.width && at.height == level.height)
				&& DrawLevel(command, window, at, crop, x0, y0, x1, y1);
		});
		if(!drawn)
			if(SDL_Texture *coarse = textures.Get(command.picture, CoarseSide, CoarseSide))
				CopyCoarse(coarse, command, window, place);
	}
	SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
	return true;
}

bool SdlPictureTiles::DrawLevel(const DrawCommand &command, const Rect &window, PictureSize::Size level,
	const SvgCrop &crop, float left, float top, float right, float bottom)
{
	// The level has a raster of its own, so the scale and the grid are worked out anew, not taken
	// from Draw.
	PictureSize::Size raster = crop.RasterSize(level);
	float perX = static_cast<float>(raster.width) / window.width, perY = static_cast<float>(raster.height) / window.height;
	auto tiles = TileGrid(raster).Overlapping((left - window.x) * perX, (top - window.y) * perY,
		(right - window.x) * perX, (bottom - window.y) * perY);
	std::vector<SDL_Texture *> found;
	for(const auto &tile : tiles) {
		found.push_back(textures.FindTile(command.picture, level.width, level.height, tile.column, tile.row));
		if(!found.back())
			return false;
	}
	for(std::size_t i = 0; i < tiles.size(); ++i) {
		const auto &tile = tiles[i];
		Copy(found[i], command, {tile.gutterLeft, tile.gutterTop, tile.width, tile.height},
			window.x + static_cast<float>(tile.x) / perX, window.y + static_cast<float>(tile.y) / perY,
			window.x + static_cast<float>(tile.x + tile.width) / perX, window.y + static_cast<float>(tile.y + tile.height) / perY);
	}
	return !tiles.empty();
}

// Only the coarse pixels under the place: a software renderer scales a copy
// that reaches past the window through a scratch surface of the copy's whole
// size, and the whole map, once for each lacking tile, cost the first frame
// a second.
void SdlPictureTiles::CopyCoarse(SDL_Texture *coarse, const DrawCommand &command, const Rect &window, const SDL_Rect &place)
{
	int width = 0, height = 0;
	SDL_QueryTexture(coarse, nullptr, nullptr, &width, &height);
	float perX = static_cast<float>(width) / window.width, perY = static_cast<float>(height) / window.height;
	// The source is widened outwards to whole pixels so that it covers the place. With 240 coarse
	// pixels over a window width of 1200, a place from 103 to 207 maps to 20.6 and 41.4, so
	// columns 20 to 42 are copied.
	auto from = [](float at, int most) { return std::clamp(static_cast<int>(std::floor(at)), 0, most); };
	auto to = [](float at, int most) { return std::clamp(static_cast<int>(std::ceil(at)), 0, most); };
	int x0 = from((static_cast<float>(place.x) - window.x) * perX, width);
	int y0 = from((static_cast<float>(place.y) - window.y) * perY, height);
	int x1 = to((static_cast<float>(place.x + place.w) - window.x) * perX, width);
	int y1 = to((static_cast<float>(place.y + place.h) - window.y) * perY, height);
	if(x1 <= x0 || y1 <= y0)
		return;
	// The destination comes from the widened source, not from the place, or the picture would
	// shift and stretch: columns 20 to 42 land at 100 to 210, and the clip set by Draw trims the
	// rest.
	Copy(coarse, command, {x0, y0, x1 - x0, y1 - y0}, window.x + static_cast<float>(x0) / perX,
		window.y + static_cast<float>(y0) / perY, window.x + static_cast<float>(x1) / perX,
		window.y + static_cast<float>(y1) / perY);
}

void SdlPictureTiles::Copy(SDL_Texture *texture, const DrawCommand &command, SDL_Rect source, float x0, float y0,
	float x1, float y1)
{
	// Tint and alpha stay on a texture between copies, and a cached texture may serve several
	// commands, so they are set each time.
	SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
	SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
	if(wholePixels) {
		// The edges are rounded, not the size, so that neighbours agree: 10.4 to 20.6 becomes 10
		// to 21, 11 wide.
		x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
	}
	SDL_FRect dest{x0, y0, x1 - x0, y1 - y0};
	copiedPixels += static_cast<double>(dest.w) * static_cast<double>(dest.h);
	SDL_RenderCopyF(renderer, texture, &source, &dest);
}

void SdlPictureTiles::Want(const std::string &picture, const std::shared_ptr<const SvgCrop> &crop,
	PictureSize::Size level, const TileGrid::Tile &tile)
{
	// The surface includes the gutters, so the job starts that much before the tile: one at x 512
	// with a left gutter of 1 starts at 511. Draw leaves the gutters out again through its source
	// rectangle.
	PictureSize::Size size{tile.gutterLeft + tile.width + tile.gutterRight, tile.gutterTop + tile.height + tile.gutterBottom};
	Want({picture, level.width, level.height, tile.column, tile.row}, [&] {
		return TileRasterizer::Job{0, nullptr, size, crop, level, tile.x - tile.gutterLeft, tile.y - tile.gutterTop};
	}, wanted);
}

void SdlPictureTiles::Want(const TileKey &key, const std::function<TileRasterizer::Job()> &make,
	std::vector<TileRasterizer::Job> &into)
{
	std::uint64_t id = 0;
	if(auto known = pendingIds.find(key); known != pendingIds.end()) {
		id = known->second;
		if(pending.at(id).made)
			return; // it waits among the arrived
	}
	else {
		// Ids start at 1 and are not reused. A key still pending keeps its id from frame to frame,
		// so the worker is asked for the same job again.
		id = nextId++;
		TileRasterizer::Job job = make();
		job.id = id;
		pendingIds.emplace(key, id);
		pending.emplace(id, Pending{key, std::move(job)});
	}
	frameWants.insert(id);
	// A picture drawn twice in one frame still gives one job.
	if(std::none_of(into.begin(), into.end(), [id](const auto &job) { return job.id == id; }))
		into.push_back(pending.at(id).job);
}

// `pending` and `arrived` are left alone: work asked for earlier may still come in.
void SdlPictureTiles::BeginFrame()
{
	wanted.clear();
	prepared.clear();
	frameWants.clear();
	missing = false;
	copiedPixels = 0;
}

void SdlPictureTiles::EndFrame()
{
	if(!rasterizer) {
		// The worker starts only when there is something to make. Once it runs, an empty list is
		// handed over too.
		if(wanted.empty() && prepared.empty())
			return;
		rasterizer = std::make_unique<TileRasterizer>();
	}
	// A copy, because `wanted` is still needed: Draw may call this several times in a frame with a
	// growing list, and Finish hands it over again.
	std::vector<TileRasterizer::Job> jobs = wanted;
	for(const auto &job : prepared)
		if(std::none_of(jobs.begin(), jobs.end(), [&](const auto &other) { return other.id == job.id; }))
			jobs.push_back(job);
	// The ids that come back are forgotten in both maps, so a later Want for the same key makes a
	// fresh job under a new id.
	for(std::uint64_t id : rasterizer->Want(std::move(jobs))) {
		auto found = pending.find(id);
		if(found == pending.end())
			continue;
		pendingIds.erase(found->second.key);
		pending.erase(found);
	}
}

SdlPictureTiles::~SdlPictureTiles()
{
	rasterizer.reset();
	// Surfaces taken from the worker but not yet turned into textures are owned here.
	for(const auto &done : arrived)
		if(done.surface)
			SDL_FreeSurface(done.surface);
}

bool SdlPictureTiles::Collect(bool all)
{
	if(!rasterizer)
		return false;
	for(auto &done : rasterizer->Take()) {
		if(auto found = pending.find(done.id); found != pending.end())
			found->second.made = true;
		// Taken off both lists, or the next EndFrame or Finish would ask for the finished job
		// again.
		std::erase_if(wanted, [&](const auto &job) { return job.id == done.id; });
		std::erase_if(prepared, [&](const auto &job) { return job.id == done.id; });
		arrived.push_back(done);
	}
	// Making a texture is an upload: a burst of tiles is spread over frames.
	auto start = std::chrono::steady_clock::now();
	bool came = false;
	// The time is checked before each surface, not during it, so one slow upload can overrun the
	// budget.
	for(; !arrived.empty() && (all || std::chrono::steady_clock::now() - start < UploadBudget); arrived.pop_front()) {
		const auto &done = arrived.front();
		auto found = pending.find(done.id);
		// EndFrame has already forgotten this job, so its surface has no key to be kept under.
		if(found == pending.end()) {
			if(done.surface)
				SDL_FreeSurface(done.surface);
			continue;
		}
		// The key is copied out, because erasing the pending entry destroys it; for the same
		// reason `pendingIds` is cleared first.
		auto [picture, width, height, column, row] = found->second.key;
		pendingIds.erase(found->second.key);
		pending.erase(found);
		// Whole pictures, with column -1, are not held to this test.
		if(column >= 0 && !frameWants.contains(done.id)) {
			if(done.surface)
				SDL_FreeSurface(done.surface);
			continue;
		}
		// Set for a failed job as well, since the picture will be drawn another way next time.
		came = true;
		if(done.surface) {
			textures.AddTile(picture, width, height, column, row, done.surface);
			SDL_FreeSurface(done.surface);
			if(auto entry = pictures.find(picture); entry != pictures.end() && column >= 0) {
				// The levels tiles came for lately, the latest first: what stands in for a tile.
				auto &levels = entry->second.levels;
				// A size of its own: the web build's compiler takes no structured binding into a lambda.
				PictureSize::Size level{width, height};
				// A level already listed moves to the front instead of appearing twice; a fifth
				// distinct one pushes out the oldest.
				std::erase_if(levels, [&](PictureSize::Size at) { return at.width == level.width && at.height == level.height; });
				levels.insert(levels.begin(), level);
				if(levels.size() > RecentLevels)
					levels.pop_back();
			}
		}
		else if(column < 0) {
			// The stand-in goes on being drawn; the cache says why when it makes the picture itself.
			if(auto entry = pictures.find(picture); entry != pictures.end())
				entry->second.text.reset();
		}
		else if(auto entry = pictures.find(picture); entry != pictures.end() && entry->second.crop) {
			// Without its crop the picture is refused by Tiled from now on, and further failed
			// tiles of it log nothing.
			Log::Error("Cannot draw a tile of the picture " + picture + "; it is drawn whole.");
			entry->second.crop.reset();
		}
	}
	return came;
}

void SdlPictureTiles::Finish()
{
	if(!rasterizer)
		return;
	// Only `wanted` is handed over, so this does not wait for prepared pictures. BeginFrame must
	// not come in between, as it empties the list.
	rasterizer->Want(wanted);
	rasterizer->Finish();
	Collect(true);
}

} // namespace platform
