/*
 * Turns a fixed set of SVG pictures and labels into textures once, then replays them as plain
 * copies. The constructor starts SDL, opens the window and fills the list of copies, pictures
 * before labels, which is also the drawing order. Frame takes the events, draws and presents,
 * while Screenshot draws unshifted and reads the pixels back. Textures are owned apart from the
 * copies because several copies may share one. If the constructor gives up early the renderer
 * stays null, which Frame and Screenshot check first.
 */
#include "platform/sdl/BareRenderLoop.h"

#include "platform/Log.h"
#include "platform/render/SvgCrop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

namespace platform {
namespace {

// Clamping comes first, so that a component out of range cannot wrap in the cast: 1.2 gives 255
// and 0.5 gives 128.
Uint8 Byte(float component)
{
	return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255));
}

} // namespace

BareRenderLoop::BareRenderLoop(int width, int height, const std::filesystem::path &font, Color background,
	const std::vector<Picture> &pictures, const std::vector<Label> &labels, std::optional<Vector2> corner)
	: background(background)
{
	// The same filtering as SdlBackend, so both sample the same way.
	SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
	if(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
		Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
		return;
	}
	// Set once the subsystem runs, so that the destructor undoes no more than was started.
	sdlStarted = true;
	TTF_Init();
	int x = corner ? static_cast<int>(corner->x) : SDL_WINDOWPOS_CENTERED;
	int y = corner ? static_cast<int>(corner->y) : SDL_WINDOWPOS_CENTERED;
	window = SDL_CreateWindow("Bare SDL loop", x, y, width, height,
		SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
	if(!window) {
		Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
		return;
	}
	renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
	if(!renderer)
		renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
	if(!renderer) {
		Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
		return;
	}

	// Takes over the surface and frees it whether or not a texture comes of it. A null surface
	// gives a null texture, so a failed load can be passed straight in.
	auto keep = [this](SDL_Surface *surface) -> SDL_Texture * {
		if(!surface)
			return nullptr;
		SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
		SDL_FreeSurface(surface);
		if(texture) {
			SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
			owned.push_back(texture);
		}
		return texture;
	};
	std::map<std::tuple<std::string, int, int>, SDL_Texture *> rasters;
	for(const auto &picture : pictures) {
		if(OnlyWhatShows(picture, width, height, keep))
			continue;
		// Pictures of the same file and raster size share one texture, whatever their colour or
		// place.
		auto key = std::tuple{picture.file.string(), picture.rasterWidth, picture.rasterHeight};
		auto found = rasters.find(key);
		if(found == rasters.end()) {
			SDL_Surface *surface = nullptr;
			if(SDL_RWops *stream = SDL_RWFromFile(picture.file.string().c_str(), "rb")) {
				surface = IMG_LoadSizedSVG_RW(stream, picture.rasterWidth, picture.rasterHeight);
				SDL_RWclose(stream);
			}
			// A failed load is stored as null too, so the same file and size is not tried again.
			found = rasters.emplace(key, keep(surface)).first;
		}
		if(found->second)
			copies.push_back({found->second, picture.rect.x, picture.rect.y, picture.rect.width, picture.rect.height,
				picture.color, picture.world});
	}
	std::map<int, TTF_Font *> fonts;
	for(const auto &label : labels) {
		TTF_Font *&face = fonts[label.pixelSize];
		if(!face)
			face = TTF_OpenFont(font.string().c_str(), label.pixelSize);
		if(!face)
			continue;
		// Rendered in white, so that the colour set in Draw tints it to the label's own colour.
		SDL_Surface *surface = TTF_RenderUTF8_Blended(face, label.text.c_str(), SDL_Color{255, 255, 255, 255});
		if(!surface)
			continue;
		// The size is read here because keep frees the surface.
		float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
		if(SDL_Texture *texture = keep(surface))
			copies.push_back({texture, std::round(label.centre.x - w / 2), std::round(label.centre.y - h / 2), w, h,
				label.color, label.world});
	}
	for(auto &[size, face] : fonts)
		if(face)
			TTF_CloseFont(face);
}

// A picture larger than the window is rasterised only where it shows, at
// the window's pixels: what a hand-written program would do for a map.
bool BareRenderLoop::OnlyWhatShows(const Picture &picture, int width, int height,
	const std::function<SDL_Texture *(SDL_Surface *)> &keep)
{
	const Rect &rect = picture.rect;
	// A picture wholly inside the window gains nothing from cropping, so the caller rasterises it
	// whole.
	if(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(width)
		&& rect.y + rect.height <= static_cast<float>(height))
		return false;
	std::ifstream in(picture.file, std::ios::binary);
	auto crop = SvgCrop::Read({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
	if(!crop)
		return false;
	PictureSize::Size raster = crop->RasterSize({picture.rasterWidth, picture.rasterHeight});
	// Raster pixels per window pixel: a raster 2000 wide in a rectangle 1000 wide gives 2.
	float perX = static_cast<float>(raster.width) / rect.width, perY = static_cast<float>(raster.height) / rect.height;
	// A pixel more on each side, for the frames shifted by one.
	float left = std::max(rect.x, -1.0f), top = std::max(rect.y, -1.0f);
	float right = std::min(rect.x + rect.width, static_cast<float>(width + 1));
	float bottom = std::min(rect.y + rect.height, static_cast<float>(height + 1));
	if(right <= left || bottom <= top)
		return true;
	// Rounded outwards to whole raster pixels, so the piece covers all that shows. With rect.x =
	// -300, perX = 2 and left = -1, x0 is 299 * 2 = 598, and the copy lands at -300 + 598 / 2 =
	// -1.
	int x0 = static_cast<int>(std::floor((left - rect.x) * perX)), y0 = static_cast<int>(std::floor((top - rect.y) * perY));
	int x1 = static_cast<int>(std::ceil((right - rect.x) * perX)), y1 = static_cast<int>(std::ceil((bottom - rect.y) * perY));
	std::string svg = crop->Piece({picture.rasterWidth, picture.rasterHeight}, x0, y0, {x1 - x0, y1 - y0});
	SDL_Surface *surface = nullptr;
	// The stream reads from the string's own memory, so svg has to outlive it.
	if(SDL_RWops *stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
		surface = IMG_LoadSizedSVG_RW(stream, x1 - x0, y1 - y0);
		SDL_RWclose(stream);
	}
	if(SDL_Texture *texture = keep(surface))
		copies.push_back({texture, rect.x + static_cast<float>(x0) / perX, rect.y + static_cast<float>(y0) / perY,
			static_cast<float>(x1 - x0) / perX, static_cast<float>(y1 - y0) / perY, picture.color, picture.world});
	return true;
}

BareRenderLoop::~BareRenderLoop()
{
	// Textures belong to the renderer, so they go before it, and the renderer before its window.
	for(SDL_Texture *texture : owned)
		SDL_DestroyTexture(texture);
	if(renderer)
		SDL_DestroyRenderer(renderer);
	if(window)
		SDL_DestroyWindow(window);
	if(sdlStarted) {
		TTF_Quit();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
	}
}

std::string BareRenderLoop::RendererName() const
{
	SDL_RendererInfo info;
	if(!renderer || SDL_GetRendererInfo(renderer, &info) != 0)
		return "none";
	return info.name;
}

void BareRenderLoop::Frame(float worldShift)
{
	if(!renderer)
		return;
	DrainEvents();
	Draw(worldShift);
	SDL_RenderPresent(renderer);
}

void BareRenderLoop::DrainEvents()
{
	SDL_Event event;
	while(SDL_PollEvent(&event)) {
	}
}

bool BareRenderLoop::Screenshot(const std::filesystem::path &file)
{
	if(!renderer)
		return false;
	// The back buffer cannot be relied on after a present, so the frame is drawn again and read
	// before the next one.
	Draw(0);
	int width = 0, height = 0;
	SDL_GetRendererOutputSize(renderer, &width, &height);
	SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
	bool saved = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0
		&& IMG_SavePNG(surface, file.string().c_str()) == 0;
	if(surface)
		SDL_FreeSurface(surface);
	SDL_RenderPresent(renderer);
	return saved;
}

void BareRenderLoop::Draw(float worldShift)
{
	SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
	SDL_RenderClear(renderer);
	for(const auto &copy : copies) {
		// Set for every copy, since a shared texture still carries the tint of the copy drawn
		// before.
		SDL_SetTextureColorMod(copy.texture, Byte(copy.color.r), Byte(copy.color.g), Byte(copy.color.b));
		SDL_SetTextureAlphaMod(copy.texture, Byte(copy.color.a));
		SDL_FRect dest{copy.x + (copy.world ? worldShift : 0), copy.y, copy.width, copy.height};
		SDL_RenderCopyF(renderer, copy.texture, nullptr, &dest);
	}
}

} // namespace platform
