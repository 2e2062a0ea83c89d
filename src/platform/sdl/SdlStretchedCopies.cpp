/*
 * Scaled copies are drawn through textures already stretched to their final size. Copy decides
 * whether a stretch is needed, looks it up by texture, source and size, and has Stretch make it if
 * it is new; then it draws the result unscaled with the original's tint and blending. The map owns
 * the stretched textures until Clear, which also runs once the cache's removal count has changed.
 */
#include "platform/sdl/SdlStretchedCopies.h"

#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

namespace platform {

SdlStretchedCopies::SdlStretchedCopies(SDL_Renderer *renderer, const SdlTextureCache &textures)
	: renderer(renderer), textures(textures), removalsSeen(textures.Removals())
{
}

SdlStretchedCopies::~SdlStretchedCopies()
{
	// The textures belong to the renderer, so this must run while the renderer still exists.
	Clear();
}

void SdlStretchedCopies::SetActive(bool on)
{
	// Switching off keeps the stretched textures; only Clear frees them.
	active = on;
}

void SdlStretchedCopies::Clear()
{
	for(const auto &[key, texture] : stretched)
		SDL_DestroyTexture(texture);
	stretched.clear();
}

void SdlStretchedCopies::Copy(SDL_Texture *texture, const SDL_Rect &source, const SDL_FRect &dest)
{
	// The software renderer places a copy at the whole pixels below its
	// corner and sizes it by its whole width and height.
	const int width = static_cast<int>(dest.w), height = static_cast<int>(dest.h);
	// A single pixel stretched is one colour (a fill): any clip cuts it exactly.
	const bool plain = (width == source.w && height == source.h) || (source.w == 1 && source.h == 1);
	if(!active || paused || plain || width <= 0 || height <= 0) {
		SDL_RenderCopyF(renderer, texture, &source, &dest);
		return;
	}
	// The keys hold bare texture addresses, so the check must come before the lookup: a new
	// texture at an old address would find the wrong stretch.
	if(textures.Removals() != removalsSeen) {
		Clear();
		removalsSeen = textures.Removals();
	}
	SDL_Texture *copy = nullptr;
	// Position and tint are not in the key, so one stretch serves every place and colour. A copy
	// 80.7 x 80.2 in size is kept as 80 x 80.
	Key key{texture, source.x, source.y, source.w, source.h, width, height};
	if(auto found = stretched.find(key); found != stretched.end())
		copy = found->second;
	else if((copy = Stretch(texture, source, width, height)))
		stretched.emplace(key, copy);
	// A failed stretch is not remembered: this copy is drawn directly, and the next one tries
	// again.
	if(!copy) {
		SDL_RenderCopyF(renderer, texture, &source, &dest);
		return;
	}
	Uint8 r = 255, g = 255, b = 255, a = 255;
	SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
	// Read afresh at each copy, because the tint may have changed since the stretch was made.
	SDL_GetTextureColorMod(texture, &r, &g, &b);
	SDL_GetTextureAlphaMod(texture, &a);
	SDL_GetTextureBlendMode(texture, &blend);
	SDL_SetTextureColorMod(copy, r, g, b);
	SDL_SetTextureAlphaMod(copy, a);
	SDL_SetTextureBlendMode(copy, blend);
	SDL_Rect whole{0, 0, width, height};
	SDL_RenderCopyF(renderer, copy, &whole, &dest);
}

SDL_Texture *SdlStretchedCopies::Stretch(SDL_Texture *texture, const SDL_Rect &source, int width, int height)
{
	Uint32 format = 0;
	if(SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
		return nullptr;
	// Only a texture with target access can be rendered into.
	SDL_Texture *copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
	if(!copy)
		return nullptr;
	// The stretch alone, as the renderer makes it before blending: no blend,
	// no tint, every pixel written.
	Uint8 r = 255, g = 255, b = 255, a = 255;
	SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
	// The texture belongs to the cache, so its settings are saved here and put back below.
	SDL_GetTextureColorMod(texture, &r, &g, &b);
	SDL_GetTextureAlphaMod(texture, &a);
	SDL_GetTextureBlendMode(texture, &blend);
	SDL_SetTextureColorMod(texture, 255, 255, 255);
	SDL_SetTextureAlphaMod(texture, 255);
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
	SDL_ScaleMode scale = SDL_ScaleModeLinear;
	SDL_GetTextureScaleMode(texture, &scale);
	// The copy takes on the texture's scale mode, falling back to linear if it cannot be read.
	SDL_SetTextureScaleMode(copy, scale);
	SDL_Texture *target = SDL_GetRenderTarget(renderer);
	bool made = SDL_SetRenderTarget(renderer, copy) == 0;
	if(made) {
		SDL_Rect whole{0, 0, width, height};
		made = SDL_RenderCopy(renderer, texture, &source, &whole) == 0;
		// The earlier target comes back even if the copy failed, or later drawing would land in
		// this texture.
		SDL_SetRenderTarget(renderer, target);
	}
	// Put back before the result is checked, so both ways out leave the texture as it was.
	SDL_SetTextureColorMod(texture, r, g, b);
	SDL_SetTextureAlphaMod(texture, a);
	SDL_SetTextureBlendMode(texture, blend);
	if(!made) {
		SDL_DestroyTexture(copy);
		return nullptr;
	}
	return copy;
}

} // namespace platform
