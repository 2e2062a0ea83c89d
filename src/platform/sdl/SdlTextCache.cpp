#include "platform/sdl/SdlTextCache.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace platform {

SdlTextCache::SdlTextCache(SDL_Renderer *renderer, std::optional<std::filesystem::path> regular,
	std::optional<std::filesystem::path> bold)
	: renderer(renderer), regular(std::move(regular)), bold(std::move(bold))
{
}

SdlTextCache::~SdlTextCache()
{
	for(auto &[key, entry] : entries)
		SDL_DestroyTexture(entry.rendered.texture);
	for(auto &[key, font] : fonts)
		if(font)
			TTF_CloseFont(font);
}

TTF_Font *SdlTextCache::Font(int pixelSize, bool wantBold)
{
	auto key = std::pair{pixelSize, wantBold};
	if(auto found = fonts.find(key); found != fonts.end())
		return found->second;
	TTF_Font *font = nullptr;
	if(regular) {
		// No bold face on disk: the regular one, emboldened by SDL_ttf.
		const auto &file = wantBold && bold ? *bold : *regular;
		font = TTF_OpenFont(file.string().c_str(), pixelSize);
		if(!font)
			Log::Error("Cannot open the font " + file.string() + " (" + TTF_GetError() + ").");
		else if(wantBold && !bold)
			TTF_SetFontStyle(font, TTF_STYLE_BOLD);
	}
	fonts[key] = font;
	return font;
}

SdlTextCache::Rendered SdlTextCache::Get(const std::string &text, int pixelSize, bool wantBold, int wrapWidth,
	TextAlignment alignment)
{
	Key key{text, pixelSize, wantBold, wrapWidth, static_cast<int>(alignment)};
	if(auto found = entries.find(key); found != entries.end()) {
		found->second.lastUse = ++uses;
		return found->second.rendered;
	}
	Rendered rendered;
	TTF_Font *font = Font(pixelSize, wantBold);
	if(font) {
		TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left ? TTF_WRAPPED_ALIGN_LEFT
				: alignment == TextAlignment::Right                    ? TTF_WRAPPED_ALIGN_RIGHT
																	   : TTF_WRAPPED_ALIGN_CENTER);
		SDL_Color white{255, 255, 255, 255};
		SDL_Surface *surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
			static_cast<Uint32>(std::max(0, wrapWidth)));
		if(surface) {
			rendered.texture = SDL_CreateTextureFromSurface(renderer, surface);
			rendered.width = surface->w;
			rendered.height = surface->h;
			SDL_FreeSurface(surface);
			if(rendered.texture)
				SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
		}
	}
	// Failures are remembered too, so a text that cannot be drawn is not tried every frame.
	entries[key] = {rendered, ++uses};
	Evict();
	return rendered;
}

void SdlTextCache::Evict()
{
	if(entries.size() <= limit)
		return;
	std::vector<std::pair<std::uint64_t, Key>> byAge;
	for(const auto &[key, entry] : entries)
		byAge.emplace_back(entry.lastUse, key);
	std::sort(byAge.begin(), byAge.end());
	for(std::size_t i = 0; i < byAge.size() / 4; ++i) {
		auto found = entries.find(byAge[i].second);
		if(found->second.rendered.texture)
			SDL_DestroyTexture(found->second.rendered.texture);
		entries.erase(found);
	}
}

} // namespace platform
