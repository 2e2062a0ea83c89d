#include "platform/sdl/SdlTextureCache.h"

#include "platform/Log.h"
#include "platform/render/PictureSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

SdlTextureCache::SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path assetsFolder)
	: renderer(renderer), assetsFolder(std::move(assetsFolder))
{
}

SdlTextureCache::~SdlTextureCache()
{
	Clear();
	if(white)
		SDL_DestroyTexture(white);
}

int SdlTextureCache::Bucket(int pixels)
{
	pixels = std::clamp(pixels, 1, PictureSize::MaxSide);
	int bucket = 8;
	while(bucket < pixels)
		bucket = static_cast<int>(std::ceil(static_cast<float>(bucket) * 1.19f));
	return std::min(bucket, PictureSize::MaxSide);
}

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

SDL_Texture *SdlTextureCache::Get(const std::string &picture, int width, int height)
{
	auto known = pictures.find(picture);
	if(known == pictures.end()) {
		std::string extension = std::filesystem::path(picture).extension().string();
		std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
			return static_cast<char>(std::tolower(c));
		});
		known = pictures.emplace(picture, Picture{extension == ".svg", false, {}}).first;
	}
	Picture &entry = known->second;
	if(entry.failed)
		return nullptr;
	std::pair<int, int> size = entry.vector ? std::pair{Bucket(width), Bucket(height)} : std::pair{0, 0};
	if(auto found = entry.sizes.find(size); found != entry.sizes.end()) {
		found->second.lastUse = ++uses;
		return found->second.texture;
	}

	std::filesystem::path file = assetsFolder / picture;
	SDL_Surface *surface = nullptr;
	if(entry.vector) {
		if(SDL_RWops *stream = SDL_RWFromFile(file.string().c_str(), "rb")) {
			surface = IMG_LoadSizedSVG_RW(stream, size.first, size.second);
			SDL_RWclose(stream);
		}
	}
	else if(auto oversize = PictureSize::Oversize(file)) {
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
	if(!texture) {
		entry.failed = true;
		Log::Error("Cannot draw the picture " + file.string() + " (" + SDL_GetError() + "); it is left out.");
		return nullptr;
	}
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	entry.sizes[size] = {texture, ++uses};
	++count;
	Evict();
	return texture;
}

void SdlTextureCache::Evict()
{
	if(count <= limit)
		return;
	// Drop the oldest quarter at once, so eviction is rare.
	std::vector<std::uint64_t> ages;
	for(const auto &[name, picture] : pictures)
		for(const auto &[size, entry] : picture.sizes)
			ages.push_back(entry.lastUse);
	std::sort(ages.begin(), ages.end());
	std::uint64_t cut = ages[ages.size() / 4];
	for(auto &[name, picture] : pictures)
		std::erase_if(picture.sizes, [&](const auto &sized) {
			if(sized.second.lastUse >= cut)
				return false;
			SDL_DestroyTexture(sized.second.texture);
			--count;
			return true;
		});
}

void SdlTextureCache::Clear()
{
	for(auto &[name, picture] : pictures)
		for(auto &[size, entry] : picture.sizes)
			SDL_DestroyTexture(entry.texture);
	pictures.clear();
	count = 0;
}

} // namespace platform
