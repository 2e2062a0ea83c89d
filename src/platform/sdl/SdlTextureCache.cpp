#include "platform/sdl/SdlTextureCache.h"

#include "platform/Log.h"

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
	pixels = std::clamp(pixels, 1, 4096);
	int bucket = 8;
	while(bucket < pixels)
		bucket = static_cast<int>(std::ceil(static_cast<float>(bucket) * 1.19f));
	return bucket;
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
	std::filesystem::path file = assetsFolder / picture;
	std::string extension = file.extension().string();
	std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
		return static_cast<char>(std::tolower(c));
	});
	bool vector = extension == ".svg";
	int bucketWidth = vector ? Bucket(width) : 0;
	int bucketHeight = vector ? Bucket(height) : 0;
	std::string key = picture + "@" + std::to_string(bucketWidth) + "x" + std::to_string(bucketHeight);
	if(auto found = entries.find(key); found != entries.end()) {
		found->second.lastUse = ++uses;
		return found->second.texture;
	}
	if(failed.contains(picture))
		return nullptr;

	SDL_Surface *surface = nullptr;
	if(vector) {
		if(SDL_RWops *stream = SDL_RWFromFile(file.string().c_str(), "rb")) {
			surface = IMG_LoadSizedSVG_RW(stream, bucketWidth, bucketHeight);
			SDL_RWclose(stream);
		}
	}
	else
		surface = IMG_Load(file.string().c_str());
	SDL_Texture *texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
	if(surface)
		SDL_FreeSurface(surface);
	if(!texture) {
		failed.insert(picture);
		Log::Error("Cannot draw the picture " + file.string() + " (" + SDL_GetError() + "); it is left out.");
		return nullptr;
	}
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	entries[key] = {texture, ++uses};
	Evict();
	return texture;
}

void SdlTextureCache::Evict()
{
	if(entries.size() <= limit)
		return;
	// Drop the oldest quarter at once, so eviction is rare.
	std::vector<std::pair<std::uint64_t, std::string>> byAge;
	for(const auto &[key, entry] : entries)
		byAge.emplace_back(entry.lastUse, key);
	std::sort(byAge.begin(), byAge.end());
	for(std::size_t i = 0; i < byAge.size() / 4; ++i) {
		SDL_DestroyTexture(entries[byAge[i].second].texture);
		entries.erase(byAge[i].second);
	}
}

void SdlTextureCache::Clear()
{
	for(auto &[key, entry] : entries)
		SDL_DestroyTexture(entry.texture);
	entries.clear();
}

} // namespace platform
