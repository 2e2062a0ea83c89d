#pragma once

#include "platform/Math.h"
#include "platform/ui/Rect.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// A measuring aid for the render and idle benchmarks, not part of the game: the least
// a program can do to show a given set of pictures and texts with SDL, to
// compare our backend against. Pictures are rasterised once at the size
// asked (one larger than the window only where it shows) and texts rendered once; a frame is a clear, one plain copy per
// thing, and a present. It opens its own window with the same hints and
// renderer choice as SdlBackend, so both draw under the same renderer.
class BareRenderLoop {
public:
	struct Picture {
		std::filesystem::path file; // SVG
		int rasterWidth = 0, rasterHeight = 0;
		Rect rect; // window pixels
		Color color;
		bool world = true; // moved by the frame's world shift
	};
	struct Label {
		std::string text;
		int pixelSize = 0;
		Vector2 centre; // window pixels
		Color color;
		bool world = true;
	};

	// The window opens at the screen's centre, or at `corner` (window
	// points), so that it need not cover another window open beside it.
	BareRenderLoop(int width, int height, const std::filesystem::path &font, Color background,
		const std::vector<Picture> &pictures, const std::vector<Label> &labels,
		std::optional<Vector2> corner = std::nullopt);
	~BareRenderLoop();
	BareRenderLoop(const BareRenderLoop &) = delete;
	BareRenderLoop &operator=(const BareRenderLoop &) = delete;

	// False when there is no window (no display; logged).
	bool Ready() const { return renderer != nullptr; }
	std::string RendererName() const;

	// Drains the events, draws everything with world things shifted right by
	// `worldShift` window pixels, and presents.
	void Frame(float worldShift);
	// What an idle frame needs: the events taken, nothing drawn, the window
	// left showing the last frame.
	void DrainEvents();
	// Writes what an unshifted frame shows as a PNG, to check that both
	// loops draw the same thing.
	bool Screenshot(const std::filesystem::path &file);

private:
	void Draw(float worldShift);
	bool OnlyWhatShows(const Picture &picture, int width, int height,
		const std::function<SDL_Texture *(SDL_Surface *)> &keep);

	struct Copy {
		SDL_Texture *texture;
		float x, y, width, height;
		Color color;
		bool world;
	};

	SDL_Window *window = nullptr;
	SDL_Renderer *renderer = nullptr;
	bool sdlStarted = false;
	Color background;
	std::vector<Copy> copies;
	std::vector<SDL_Texture *> owned;
};

} // namespace platform
