#pragma once

#include "platform/render/Backend.h"
#include "platform/render/DrawList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class SdlTextCache;
class SdlTextureCache;

struct SdlBackendOptions {
	std::string title = "Five Banners";
	int width = 720;
	int height = 1280;
	std::filesystem::path assetsFolder;
	std::filesystem::path fontFile; // empty: look for one (see FontLocator)
	bool hidden = false;
};

// The real window over SDL2: a resizable portrait window with the reference
// screen letterboxed in it, mouse and touch events turned into Input, and the
// frame's DrawList drawn with pictures and texts from caches. A frame that
// would look the same as the last one shown, to the window's pixel and to the
// 8-bit colour, is not drawn again (a day bar that creeps by a fraction of a
// pixel costs nothing), unless the window was resized or uncovered.
class SdlBackend : public Backend {
public:
	explicit SdlBackend(SdlBackendOptions options);
	~SdlBackend() override;
	SdlBackend(const SdlBackend &) = delete;
	SdlBackend &operator=(const SdlBackend &) = delete;

	// False when SDL or the window could not start (logged).
	bool Ready() const { return renderer != nullptr; }
	std::string RendererName() const;

	bool PumpEvents(Engine &engine) override;
	void Present(Engine &engine) override;
	bool Screenshot(Engine &engine, const std::filesystem::path &file) override;
	void Wait(double seconds) override;
	void Inject(Engine &engine, const ScriptedPointer &pointer) override;

	// How many frames were really drawn (the rest were unchanged).
	std::uint64_t DrawnFrames() const { return drawnFrames; }

private:
	// What a command looks like in window pixels and 8-bit colour; equal
	// looks draw the same picture. Points into the list it was made from.
	struct Look {
		int kind, x, y, width, height, shown, rotation, fontSize, flags;
		std::uint32_t colour;
		const std::string *picture, *text;
		bool operator==(const Look &other) const;
	};
	std::vector<Look> Looks(const DrawList &list) const;

	void Draw(const DrawList &list);
	void DrawPicture(const DrawCommand &command);
	void DrawFill(const DrawCommand &command);
	void DrawText(const DrawCommand &command);
	void UpdateViewport();

	SdlBackendOptions options;
	SDL_Window *window = nullptr;
	SDL_Renderer *renderer = nullptr;
	std::unique_ptr<SdlTextureCache> textures;
	std::unique_ptr<SdlTextCache> texts;
	DrawList shown;
	std::vector<Look> shownLooks;
	bool dirty = true;
	bool sdlStarted = false;
	std::uint64_t drawnFrames = 0;
	int pixelWidth = 0, pixelHeight = 0;
	float pointScaleX = 1, pointScaleY = 1; // window pixels per window point (high-DPI)
	int mouseFinger = -1;                   // the finger id the held mouse plays, or -1
	std::vector<std::pair<long long, int>> fingers; // SDL finger id -> our id
};

} // namespace platform
