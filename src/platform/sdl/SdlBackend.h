#pragma once

#include "platform/render/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawWatch.h"
#include "platform/render/PictureSize.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Rect.h"
#include "platform/web/WebPage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class Settings;

class SdlPictureTiles;
class SdlTextCache;
class SdlTextureCache;

struct SdlBackendOptions {
	std::string title = "Five Banners";
	int width = 720;
	int height = 1280;
	std::filesystem::path assetsFolder;
	std::filesystem::path fontFile; // empty: look for one (see FontLocator)
	std::filesystem::path iconFile; // an SVG picture; empty: the system's own icon
	bool hidden = false;
	// Stands in for what the system would report, in window pixels (tests).
	std::optional<Insets> safeArea;
	// Bytes of picture pixels kept (SdlTextureCache); 0: by the window, what
	// a frame draws and as much again (SdlBackend::WindowBudget).
	std::size_t pictureBudget = 0;
	// False: large pictures are drawn whole, from one raster, as a reference
	// to compare the tiles with.
	bool tiles = true;
};

// The real window over SDL2: a resizable window that the game's screen
// fills whole (Viewport), with the safe area the system reports, mouse and touch events turned into Input, and the
// frame's DrawList drawn with pictures and texts from caches. When nothing
// in the scene changed (DrawWatch) the draw list is not even built, and
// nothing is presented: the window keeps showing the last frame. A frame that
// would look the same as the last one shown, to the window's pixel and to the
// 8-bit colour, is not drawn again (a day bar that creeps by a fraction of a
// pixel costs nothing), unless the window was resized or uncovered.
// When only a small part changed (the bar grew a pixel), only that part is
// drawn again, over a copy of the last frame kept in a texture: on a software
// renderer a full frame costs tens of milliseconds of CPU, the part almost
// nothing. Frames that change much (a panned map) are drawn whole, straight
// to the window. Large vector pictures are drawn in tiles made on a worker
// (SdlPictureTiles): a frame never waits for them, and is drawn again when
// they come; a screenshot waits for the tiles of what it shows, so that it
// never catches a picture half made.
class SdlBackend : public Backend {
public:
	explicit SdlBackend(SdlBackendOptions options);
	~SdlBackend() override;
	SdlBackend(const SdlBackend &) = delete;
	SdlBackend &operator=(const SdlBackend &) = delete;

	// False when SDL or the window could not start (logged).
	bool Ready() const { return renderer != nullptr; }
	std::string RendererName() const;

	// Puts the window where the last run left it (WindowPlacement); true
	// when the settings held a place. Remembers where it is now.
	bool RestorePlace(Settings &settings);
	void RememberPlace(Settings &settings);

	bool PumpEvents(Engine &engine) override;
	void Present(Engine &engine) override;
	bool Screenshot(Engine &engine, const std::filesystem::path &file) override;
	bool ShowsEverythingWhole() const override;
	void Wait(double seconds) override;
	void Inject(Engine &engine, const ScriptedPointer &pointer) override;

	// How many frames were really drawn (the rest were unchanged), and how
	// many of those only in part.
	std::uint64_t DrawnFrames() const { return drawnFrames; }
	// How many frames built their draw list (the others had not changed).
	std::uint64_t BuiltFrames() const { return builtFrames; }
	std::uint64_t PartlyDrawnFrames() const { return partlyDrawnFrames; }
	// What the window shows, as Screenshot writes it: RGBA a pixel (red in
	// the high byte), row by row; empty without a window.
	std::vector<std::uint32_t> ShownPixels();
	// Bytes of picture pixels the window keeps now.
	std::size_t PictureBytes() const;
	// The picture budget of a window of this size (when none was given).
	std::size_t WindowBudget() const;
	// The next Present draws everything again, as after an uncovered window.
	void Invalidate() { dirty = true; }

private:
	// What a command looks like in window pixels and 8-bit colour; equal
	// looks draw the same picture. Points into the list it was made from.
	struct Look {
		int kind, x, y, width, height, shown, rotation, fontSize, flags;
		std::uint32_t colour, outlineColour;
		const std::string *picture, *text;
		bool operator==(const Look &other) const;
	};
	std::vector<Look> Looks(const DrawList &list) const;

	// Where a text lands in window pixels, and with which texture.
	struct PlacedText {
		SDL_Texture *texture = nullptr;
		int width = 0, height = 0;
		Rect dest;
	};
	std::optional<PlacedText> PlaceText(const DrawCommand &command);
	// A text's outline in whole window pixels; 0 for none.
	int OutlinePixels(const DrawCommand &command) const;
	// The window pixels a command may touch (none: it draws nothing).
	std::optional<Rect> Extent(const DrawCommand &command);
	// What changed from the frame shown to `next`, in window pixels; none
	// when it is too much to draw in part.
	std::optional<Rect> Damage(const DrawList &next, const std::vector<Look> &nextLooks);
	bool MakeFrameTexture();
	// The frame shown, drawn again when it must be, read back; null on failure.
	SDL_Surface *ReadShown();

	void Draw(const DrawList &list);
	void DrawPart(const DrawList &list, Rect damage);
	void DrawCommandOf(const DrawCommand &command);
	// The window's pixels, all of which the screen covers.
	Rect ScreenInWindow() const;
	Insets SafeArea() const;
	void DrawPicture(const DrawCommand &command);
	void DrawSliced(const DrawCommand &command, Rect rect);
	// The size a sliced picture is rasterised at, whole.
	PictureSize::Size SliceRaster(const Slice &slice) const;
	void DrawFill(const DrawCommand &command);
	void DrawText(const DrawCommand &command);
	void UpdateViewport();
	// In a page: the window takes the page's size, at the device's pixel
	// ratio, whenever either changes.
	void FollowPage();
	// Gives the window the icon of the options, drawn from its SVG.
	void SetIcon();
	// F11 and Alt+Enter: full screen or back, kept in the settings; the
	// windowed place is noted first, to come back to.
	void ToggleFullScreen(Settings &settings);

	SdlBackendOptions options;
	SDL_Window *window = nullptr;
	SDL_Renderer *renderer = nullptr;
	std::unique_ptr<SdlTextureCache> textures;
	std::unique_ptr<SdlPictureTiles> tiles;
	std::unique_ptr<SdlTextCache> texts;
	DrawList shown;
	std::vector<Look> shownLooks;
	bool dirty = true;
	bool sdlStarted = false;
	DrawWatch watch;
	std::uint64_t builtFrames = 0;
	std::uint64_t drawnFrames = 0;
	std::uint64_t partlyDrawnFrames = 0;
	// The last frame shown, when it went through the texture; stale after
	// a frame drawn straight to the window.
	SDL_Texture *frameTexture = nullptr;
	bool frameTextureCurrent = false;
	bool frameTextureFailed = false;
	bool exactClip = false; // clipping leaves the pixels inside as they were (GPU renderers)
	bool presentedFromTexture = false;
	int pixelWidth = 0, pixelHeight = 0;
	Viewport viewport;
	std::optional<Rect> baseClip; // window pixels of the part being drawn; none for all of it
	float pointScaleX = 1, pointScaleY = 1; // window pixels per window point (high-DPI)
	WebPage::PageShape followedPage;
	int mouseFinger = -1;                   // the finger id the held mouse plays, or -1
	std::vector<std::pair<long long, int>> fingers; // SDL finger id -> our id
};

} // namespace platform
