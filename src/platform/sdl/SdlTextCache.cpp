/*
 * Looks a text up by its string and then by its style, and on a miss renders it with a shared
 * font, stores the texture and trims the store. Get drives all of this: Font supplies the face,
 * and Evict runs after each insertion. The cache owns its textures and fonts, so callers must not
 * free what Get returns. Age is measured by a counter of uses, not by a clock.
 */
#include "platform/sdl/SdlTextCache.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

SdlTextCache::SdlTextCache(SDL_Renderer *renderer, std::optional<std::filesystem::path> regular,
	std::optional<std::filesystem::path> bold)
	: renderer(renderer), regular(std::move(regular)), bold(std::move(bold))
{
}

// The renderer and SDL_ttf must still be up here, as the textures and fonts are released through
// them.
SdlTextCache::~SdlTextCache()
{
	for(auto &[text, styles] : entries)
		for(auto &[style, entry] : styles)
			if(entry.rendered.texture)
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
		if(!font) {
			// The same file fails again at each new pixel size, so the set lets only its first
			// failure into the log.
			if(unreadableFaces.insert(file).second)
				Log::Error("Cannot open the font " + file.string() + " (" + TTF_GetError() + "); texts in it are not drawn.");
		}
		else if(wantBold && !bold)
			TTF_SetFontStyle(font, TTF_STYLE_BOLD);
	}
	// A null is stored as well, so a face that failed is not opened again at this size.
	fonts[key] = font;
	return font;
}

SdlTextCache::Rendered SdlTextCache::Get(const std::string &text, int pixelSize, bool wantBold, int wrapWidth,
	TextAlignment alignment, int outline)
{
	Style style{pixelSize, wantBold, wrapWidth, static_cast<int>(alignment), outline};
	auto known = entries.find(text);
	if(known != entries.end())
		if(auto found = known->second.find(style); found != known->second.end()) {
			// Hits and new entries both raise the counter, so no two entries share a lastUse.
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
		// The font is shared by every text of its size: its outline is set
		// for this one rendering only.
		TTF_SetFontOutline(font, std::max(0, outline));
		// A wrap width of 0 breaks lines only at newlines, and a negative one counts as 0.
		SDL_Surface *surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
			static_cast<Uint32>(std::max(0, wrapWidth)));
		TTF_SetFontOutline(font, 0);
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
	entries[text][style] = {rendered, ++uses};
	++count;
	Evict();
	return rendered;
}

int SdlTextCache::FittedPixelSize(int pixelSize, int width, float boxWidth)
{
	if(width <= 0 || static_cast<float>(width) <= boxWidth)
		return pixelSize;
	// Glyph widths round to whole pixels, so a step below the proportion.
	int fitted = static_cast<int>(std::floor(static_cast<float>(pixelSize) * boxWidth / static_cast<float>(width))) - 1;
	// Size 40 and width 300 in a box of 200 give 26 - 1 = 25; in a box of 100 they give 12, raised
	// to the half, 20.
	return std::max(fitted, (pixelSize + 1) / 2);
}

void SdlTextCache::Evict()
{
	if(count <= limit)
		return;
	std::vector<std::uint64_t> ages;
	for(const auto &[text, styles] : entries)
		for(const auto &[style, entry] : styles)
			ages.push_back(entry.lastUse);
	std::sort(ages.begin(), ages.end());
	// With 513 entries the 128 oldest go and 385 stay, so the next 127 additions need no sort. The
	// entry just added has the highest use, so the texture Get is about to return survives.
	std::uint64_t cut = ages[ages.size() / 4];
	for(auto it = entries.begin(); it != entries.end();) {
		std::erase_if(it->second, [&](const auto &styled) {
			if(styled.second.lastUse >= cut)
				return false;
			if(styled.second.rendered.texture)
				SDL_DestroyTexture(styled.second.rendered.texture);
			--count;
			return true;
		});
		it = it->second.empty() ? entries.erase(it) : std::next(it);
	}
}

} // namespace platform
