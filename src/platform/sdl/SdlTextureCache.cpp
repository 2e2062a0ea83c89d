/*
 * Keeps whole pictures and tiles as textures in one map per picture, under a shared byte budget.
 * Get loads what is lacking, Find, Nearest and FindTile only look, and AddTile takes surfaces made
 * elsewhere; new textures go through Keep, which counts them and calls Evict. Each hit takes the
 * next use number, and BeginFrame marks the number at which the frame began, so Evict can tell
 * this frame's textures from older ones. BeginFrame must be called every frame, or nothing used
 * after the last call could be evicted.
 */
#include "platform/sdl/SdlTextureCache.h"

#include "platform/Log.h"
#include "platform/render/PictureSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

SdlTextureCache::SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path assetsFolder, std::size_t budget)
	: renderer(renderer), assetsFolder(std::move(assetsFolder)), budget(budget)
{
}

SdlTextureCache::~SdlTextureCache()
{
	// Clear leaves the white texture alone, so it is destroyed separately.
	Clear();
	if(white)
		SDL_DestroyTexture(white);
}

int SdlTextureCache::Bucket(int pixels)
{
	pixels = std::clamp(pixels, 1, PictureSize::MaxSide);
	// The ladder runs 8, 10, 12, 15, 18 and on, so 13 gives 15. Rounding up makes each step grow
	// by at least one, which ends the loop; the last step may pass MaxSide and is cut back to it.
	int bucket = 8;
	while(bucket < pixels)
		bucket = static_cast<int>(std::ceil(static_cast<float>(bucket) * 1.19f));
	return std::min(bucket, PictureSize::MaxSide);
}

// Made on first use and not counted in the budget, so it is not evicted. A failure is not
// remembered: the next call tries again.
SDL_Texture *SdlTextureCache::White()
{
	if(!white) {
		SDL_Surface *pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
		if(!pixel)
			return nullptr;
		SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
		white = SDL_CreateTextureFromSurface(renderer, pixel);
		SDL_FreeSurface(pixel);
		if(white)
			SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
	}
	return white;
}

// Adds an entry for a name not seen before, judging by the extension alone, in either case. The
// reference stays valid until Clear.
SdlTextureCache::Picture &SdlTextureCache::PictureOf(const std::string &picture)
{
	auto known = pictures.find(picture);
	if(known == pictures.end()) {
		std::string extension = std::filesystem::path(picture).extension().string();
		std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
			return static_cast<char>(std::tolower(c));
		});
		known = pictures.emplace(picture, Picture{extension == ".svg", false, {}}).first;
	}
	return known->second;
}

// The texture belongs to the cache. After one failure the picture gives null without touching the
// disk again, until Clear forgets it.
SDL_Texture *SdlTextureCache::Get(const std::string &picture, int width, int height)
{
	Picture &entry = PictureOf(picture);
	if(entry.failed)
		return nullptr;
	// A vector picture asked for at 13 x 50 is kept as 15 x 58. Any other format has a single key,
	// so every size asked for shares one texture.
	Key size = entry.vector ? Key{Bucket(width), Bucket(height), -1, -1} : Key{0, 0, -1, -1};
	if(auto found = entry.sizes.find(size); found != entry.sizes.end()) {
		found->second.lastUse = ++uses;
		return found->second.texture;
	}

	std::filesystem::path file = assetsFolder / picture;
	SDL_Surface *surface = nullptr;
	if(entry.vector) {
		if(SDL_RWops *stream = SDL_RWFromFile(file.string().c_str(), "rb")) {
			surface = IMG_LoadSizedSVG_RW(stream, std::get<0>(size), std::get<1>(size));
			// The SVG loader leaves the stream open, so it is closed here whether or not loading
			// worked.
			SDL_RWclose(stream);
		}
	}
	else if(auto oversize = PictureSize::Oversize(file)) {
		// The size was checked before decoding, so an oversized picture costs no memory for its
		// pixels.
		entry.failed = true;
		Log::Error("Cannot draw the picture " + file.string() + ": it " + *oversize + "; it is left out.");
		return nullptr;
	}
	else {
		surface = IMG_Load(file.string().c_str());
		// A format whose size cannot be read before decoding is held to the same cap after.
		if(surface && !PictureSize::Fits({surface->w, surface->h})) {
			entry.failed = true;
			Log::Error("Cannot draw the picture " + file.string() + ": it is " + PictureSize::Describe({surface->w,
				surface->h}) + " pixels, larger than a picture may be; it is left out.");
			SDL_FreeSurface(surface);
			return nullptr;
		}
	}
	SDL_Texture *texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
	if(surface)
		SDL_FreeSurface(surface);
	// Catches a failed load as well as a failed upload, since no surface means no texture.
	if(!texture) {
		entry.failed = true;
		Log::Error("Cannot draw the picture " + file.string() + " (" + SDL_GetError() + "); it is left out.");
		return nullptr;
	}
	return Keep(entry, size, texture);
}

SDL_Texture *SdlTextureCache::Find(const std::string &picture, int width, int height)
{
	Picture &entry = PictureOf(picture);
	if(entry.failed)
		return nullptr;
	Key size = entry.vector ? Key{Bucket(width), Bucket(height), -1, -1} : Key{0, 0, -1, -1};
	auto found = entry.sizes.find(size);
	if(found == entry.sizes.end())
		return nullptr;
	// A hit counts as a use, so the texture survives the rest of the frame.
	found->second.lastUse = ++uses;
	return found->second.texture;
}

// Compares widths only and passes over tiles, whose column is 0 or more. With 84 and 119 kept, a
// width of 100 gives 84, 16 away against 19. On a tie the smaller wins, as the map is ordered by
// width.
SDL_Texture *SdlTextureCache::Nearest(const std::string &picture, int width)
{
	Picture &entry = PictureOf(picture);
	Entry *nearest = nullptr;
	int distance = 0;
	if(entry.vector && !entry.failed)
		for(auto &[key, kept] : entry.sizes)
			if(std::get<2>(key) < 0 && (!nearest || std::abs(std::get<0>(key) - width) < distance)) {
				nearest = &kept;
				distance = std::abs(std::get<0>(key) - width);
			}
	if(!nearest)
		return nullptr;
	nearest->lastUse = ++uses;
	return nearest->texture;
}

// The width and height must be the exact ones given to AddTile; they are not rounded to the ladder
// here.
SDL_Texture *SdlTextureCache::FindTile(const std::string &picture, int width, int height, int column, int row)
{
	Picture &entry = PictureOf(picture);
	auto found = entry.sizes.find(Key{width, height, column, row});
	if(found == entry.sizes.end())
		return nullptr;
	found->second.lastUse = ++uses;
	return found->second.texture;
}

SDL_Texture *SdlTextureCache::AddTile(const std::string &picture, int width, int height, int column, int row,
	SDL_Surface *surface)
{
	// The new texture is made before the old one is removed, so a failure leaves the old one in
	// use.
	SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
	if(!texture) {
		Log::Error("Cannot make a tile of the picture " + picture + " (" + SDL_GetError() + ").");
		return nullptr;
	}
	Picture &entry = PictureOf(picture);
	Key key{width, height, column, row};
	// Get may have made the same raster while the worker did. The old one must be destroyed and
	// uncounted first, because Keep overwrites the slot and adds to the totals.
	if(auto old = entry.sizes.find(key); old != entry.sizes.end()) {
		SDL_DestroyTexture(old->second.texture);
		bytes -= old->second.bytes;
		--count;
		entry.sizes.erase(old);
	}
	return Keep(entry, key, texture);
}

// Takes over the texture; the key must be free. Sizes are counted at 4 bytes a pixel, so 256 x 256
// is 262144 bytes. The new use number is above frameStart, so the Evict below cannot take the
// texture being returned.
SDL_Texture *SdlTextureCache::Keep(Picture &picture, Key key, SDL_Texture *texture)
{
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	int width = 0, height = 0;
	SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
	std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
	picture.sizes[key] = {texture, size, ++uses};
	++count;
	bytes += size;
	Evict();
	return texture;
}

void SdlTextureCache::BeginFrame()
{
	// Everything used up to now becomes evictable, so textures taken in the last frame must be
	// looked up again.
	frameStart = uses;
	Evict();
}

void SdlTextureCache::Evict()
{
	if(bytes <= budget)
		return;
	// The oldest first, down to three quarters of the budget, so eviction is
	// rare; what this frame drew stays.
	struct Aged {
		std::uint64_t lastUse;
		Picture *picture;
		Key key;
	};
	std::vector<Aged> ages;
	for(auto &[name, picture] : pictures)
		for(const auto &[key, entry] : picture.sizes)
			if(entry.lastUse <= frameStart)
				ages.push_back({entry.lastUse, &picture, key});
	std::sort(ages.begin(), ages.end(), [](const Aged &a, const Aged &b) { return a.lastUse < b.lastUse; });
	for(const Aged &aged : ages) {
		// With a budget of 1000 bytes, eviction starts at 1001 and stops at 750 or less. It may
		// end above that when the rest was used in this frame.
		if(bytes <= budget / 4 * 3)
			break;
		// The entry is looked up again by key and is there, since nothing else was erased after
		// the list was made.
		auto found = aged.picture->sizes.find(aged.key);
		SDL_DestroyTexture(found->second.texture);
		bytes -= found->second.bytes;
		--count;
		aged.picture->sizes.erase(found);
	}
}

// Textures handed out earlier are invalid after this. Remembered failures go too, so those
// pictures are tried again.
void SdlTextureCache::Clear()
{
	for(auto &[name, picture] : pictures)
		for(auto &[size, entry] : picture.sizes)
			SDL_DestroyTexture(entry.texture);
	pictures.clear();
	count = 0;
	bytes = 0;
}

} // namespace platform
