#pragma once

#include <cstdint>
#include <map>
#include <tuple>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlTextureCache;

// Copies of the cache's textures for SDL's software renderer while a part of
// the window is drawn again. That renderer makes a scaled copy by stretching
// the picture to the size it lands at and blending the result in; cut by a
// clip, it stretches only the part, from other sample points, and the pixels
// come out a shade different from the whole window's. Here the stretch is
// made whole, once, into a texture of that size, and then blended in pixel
// for pixel, which a clip cuts without changing any. So a small part drawn
// again (the day bar over the top bar and the map's tiles) is exactly what a
// whole frame shows there, and costs only its own pixels. The stretched
// textures last until a whole frame is drawn, or until the cache lets a
// texture go (its address may come back for another).
class SdlStretchedCopies {
public:
	SdlStretchedCopies(SDL_Renderer *renderer, const SdlTextureCache &textures);
	~SdlStretchedCopies();
	SdlStretchedCopies(const SdlStretchedCopies &) = delete;
	SdlStretchedCopies &operator=(const SdlStretchedCopies &) = delete;

	// While on, and not paused, scaled copies go through the stretched textures.
	void SetActive(bool on);
	void Pause(bool paused) { this->paused = paused; }
	// Copies `source` of `texture` to `dest`, with the texture's colour,
	// alpha and blend modes, as SDL_RenderCopyF does.
	void Copy(SDL_Texture *texture, const SDL_Rect &source, const SDL_FRect &dest);
	void Clear();
	std::size_t Size() const { return stretched.size(); }

private:
	using Key = std::tuple<SDL_Texture *, int, int, int, int, int, int>; // texture, source x y w h, width, height
	SDL_Texture *Stretch(SDL_Texture *texture, const SDL_Rect &source, int width, int height);

	SDL_Renderer *renderer;
	const SdlTextureCache &textures;
	std::map<Key, SDL_Texture *> stretched;
	std::uint64_t removalsSeen = 0;
	bool active = false;
	bool paused = false;
};

} // namespace platform
