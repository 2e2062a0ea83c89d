#include "platform/sdl/SdlBackend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Viewport.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlPictureTiles.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/web/WebPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace platform {
namespace {

Uint8 Byte(float component)
{
	return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255));
}

// Touches are told apart from the mouse by this made-up device id when a
// script pushes them.
constexpr SDL_TouchID scriptedTouchDevice = 4242;

} // namespace

SdlBackend::SdlBackend(SdlBackendOptions given) : options(std::move(given))
{
	// One kind of event per device: no mouse events made from touches, and no
	// touches made from the mouse.
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
	if(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
		Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
		return;
	}
	sdlStarted = true;
	// Without a display SDL falls back on a driver that draws into memory:
	// the game would run and show nobody anything. Taken only when asked for.
	std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
	const char *asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
	if((driver == "offscreen" || driver == "dummy") && !(asked && std::string(asked).find(driver) != std::string::npos)) {
		Log::Error("No display could be reached (DISPLAY and WAYLAND_DISPLAY lead nowhere), and SDL's '" + driver
			+ "' video driver shows nothing.");
		return;
	}
	if((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
		Log::Warning(std::string("PNG pictures may not load: ") + IMG_GetError());
	if(TTF_Init() != 0)
		Log::Error(std::string("Cannot start the text renderer: ") + TTF_GetError());

	Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
	window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
		options.height, flags);
	if(!window) {
		Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
		return;
	}
	SDL_SetWindowMinimumSize(window, 180, 320);
	SetIcon();
	renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
	if(!renderer) {
		Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software.");
		renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
	}
	if(!renderer) {
		Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
		return;
	}
	SDL_RendererInfo info;
	exactClip = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
	textures = std::make_unique<SdlTextureCache>(renderer, options.assetsFolder, options.pictureBudget);
	tiles = std::make_unique<SdlPictureTiles>(renderer, *textures, options.assetsFolder, !exactClip);
	auto font = FontLocator::Find(options.fontFile);
	texts = std::make_unique<SdlTextCache>(renderer, font, font ? FontLocator::BoldOf(*font) : std::nullopt);
	UpdateViewport();
	Display::Attach(window);
	Log::Plain("Window " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) + " drawn by "
		+ RendererName() + (font ? "; font " + font->string() : ""));
}

SdlBackend::~SdlBackend()
{
	// Display keeps a bare pointer, so it is cleared before the window goes.
	Display::Attach(nullptr);
	Viewport::SetCurrent(Viewport{});
	// Everything that holds textures goes before the renderer, since destroying a renderer frees
	// its textures and would leave these pointers dangling.
	if(frameTexture)
		SDL_DestroyTexture(frameTexture);
	texts.reset();
	tiles.reset();
	textures.reset();
	if(renderer)
		SDL_DestroyRenderer(renderer);
	if(window)
		SDL_DestroyWindow(window);
	if(sdlStarted) {
		TTF_Quit();
		IMG_Quit();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
	}
}

void SdlBackend::SetIcon()
{
	if(options.iconFile.empty())
		return;
	// Large enough for a task switcher; the system scales it down for a title bar.
	constexpr int size = 128;
	SDL_RWops *file = SDL_RWFromFile(options.iconFile.c_str(), "rb");
	SDL_Surface *icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
	if(file)
		SDL_RWclose(file);
	if(!icon) {
		Log::Warning("The window's icon " + options.iconFile.string() + " cannot be drawn: " + IMG_GetError());
		return;
	}
	SDL_SetWindowIcon(window, icon);
	SDL_FreeSurface(icon);
}

bool SdlBackend::RestorePlace(Settings &settings)
{
	return window && WindowPlacement(settings).Restore(window);
}

void SdlBackend::RememberPlace(Settings &settings)
{
	if(window)
		WindowPlacement(settings).Remember(window);
}

void SdlBackend::ToggleFullScreen(Settings &settings)
{
	if(!window || WebPage::InPage)
		return;
	WindowPlacement placement(settings);
	bool toFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0;
	if(toFullScreen)
		placement.Remember(window);
	if(SDL_SetWindowFullscreen(window, toFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
		Log::Warning(std::string("Cannot switch the window ") + (toFullScreen ? "to full screen: " : "back: ")
			+ SDL_GetError());
		return;
	}
	placement.SetFullScreen(toFullScreen);
	// Without a window manager the window never changes size, so no event
	// brings the view back to it: ask for the windowed size again.
	if(auto windowed = placement.Windowed(); !toFullScreen && windowed)
		SDL_SetWindowSize(window, windowed->width, windowed->height);
	UpdateViewport();
	// The player's choice outlives the scenes' requests for a resolution.
	Display::KeepSize(true);
	Log::Plain(toFullScreen ? "Full screen (F11 or Alt+Enter leaves it)." : "Windowed.");
}

std::size_t SdlBackend::WindowBudget() const
{
	std::size_t screen = static_cast<std::size_t>(std::max(1, pixelWidth)) * static_cast<std::size_t>(std::max(1, pixelHeight)) * 4;
	// What one frame draws must fit in the three quarters that eviction
	// leaves, or the tiles of the screen would push each other out: the
	// map's tiles are about a screen and two thirds of pixels, the other
	// pictures most of another, and a battle's window more (16 MB at
	// 720x1280 left a battle with stand-ins).
	return std::max(std::size_t{32} << 20, screen * 7 / 2);
}

std::size_t SdlBackend::PictureBytes() const
{
	return textures ? textures->Bytes() : 0;
}

std::string SdlBackend::RendererName() const
{
	SDL_RendererInfo info;
	if(!renderer || SDL_GetRendererInfo(renderer, &info) != 0)
		return "none";
	return info.name;
}

void SdlBackend::UpdateViewport()
{
	if(!renderer)
		return;
	SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
	int pointWidth = 0, pointHeight = 0;
	SDL_GetWindowSize(window, &pointWidth, &pointHeight);
	pointScaleX = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1;
	pointScaleY = pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1;
	if(options.pictureBudget == 0 && textures)
		textures->SetBudget(WindowBudget());
	viewport = Viewport::Fit(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight), SafeArea());
	Viewport::SetCurrent(viewport);
	if(frameTexture) {
		SDL_DestroyTexture(frameTexture);
		frameTexture = nullptr;
	}
	frameTextureCurrent = false;
	dirty = true;
}

void SdlBackend::FollowPage()
{
	auto page = WebPage::Shape();
	if(page == followedPage || page.width <= 0 || page.height <= 0)
		return;
	followedPage = page;
	// SDL sizes the canvas's buffer at the window's size times the ratio;
	// a change of the ratio alone (a zoom) raises no event of its own.
	SDL_SetWindowSize(window, page.width, page.height);
	UpdateViewport();
}

bool SdlBackend::PumpEvents(Engine &engine)
{
	if(!renderer)
		return true;
	if constexpr(WebPage::InPage)
		FollowPage();
	Input &input = engine.Input();
	auto fromPoints = [&](float x, float y) { return viewport.ToReference({x * pointScaleX, y * pointScaleY}); };
	auto fromNormalised = [&](float x, float y) {
		return viewport.ToReference({x * static_cast<float>(pixelWidth), y * static_cast<float>(pixelHeight)});
	};
	auto freeId = [&] {
		for(int id = 0;; ++id) {
			bool taken = id == mouseFinger
				|| std::any_of(fingers.begin(), fingers.end(), [id](const auto &finger) { return finger.second == id; });
			if(!taken)
				return id;
		}
	};
	auto fingerOf = [&](SDL_FingerID finger) -> int {
		for(const auto &[sdlId, ours] : fingers)
			if(sdlId == finger)
				return ours;
		return -1;
	};

	SDL_Event event;
	while(SDL_PollEvent(&event)) {
		switch(event.type) {
		case SDL_QUIT:
			return false;
		case SDL_WINDOWEVENT:
			if(event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
				UpdateViewport();
			}
			else if(event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN)
				dirty = true;
			else if(event.window.event == SDL_WINDOWEVENT_MINIMIZED)
				engine.SetApplicationPaused(true);
			else if(event.window.event == SDL_WINDOWEVENT_RESTORED)
				engine.SetApplicationPaused(false);
			break;
		// Set aside: an app about to go to the background, where the system
		// may end it without quitting it (the last moment it surely runs, so
		// not the later "did enter"), or a minimised window, as a hidden page
		// is. Not the loss of focus: a window behind another, or under a
		// phone's pulled-down shade, is still on the screen and in play, and
		// focus comes and goes with every click elsewhere.
		case SDL_APP_WILLENTERBACKGROUND:
			engine.SetApplicationPaused(true);
			break;
		case SDL_APP_DIDENTERFOREGROUND:
			engine.SetApplicationPaused(false);
			break;
		case SDL_RENDER_TARGETS_RESET:
		case SDL_RENDER_DEVICE_RESET:
			// The kept frame is lost with the targets.
			frameTextureCurrent = false;
			dirty = true;
			break;
		case SDL_MOUSEBUTTONDOWN:
			if(event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseFinger >= 0)
				break;
			mouseFinger = freeId();
			input.PointerDown(mouseFinger, fromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
			break;
		case SDL_MOUSEMOTION:
			if(event.motion.which == SDL_TOUCH_MOUSEID)
				break;
			if(mouseFinger >= 0)
				input.PointerMove(mouseFinger, fromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
			else
				input.Hover(fromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
			break;
		case SDL_MOUSEBUTTONUP:
			if(event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseFinger < 0)
				break;
			input.PointerUp(mouseFinger, fromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
			mouseFinger = -1;
			break;
		case SDL_MOUSEWHEEL: {
			if(event.wheel.which == SDL_TOUCH_MOUSEID)
				break;
			float notches = event.wheel.preciseY;
			if(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
				notches = -notches;
			input.Scroll(fromPoints(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)), notches);
			break;
		}
		case SDL_KEYDOWN:
			if(!event.key.repeat && (event.key.keysym.sym == SDLK_F11
					|| (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
				ToggleFullScreen(engine.Settings());
				break;
			}
			// Escape on a desktop, the back key on a phone: one meaning.
			if(!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK
					|| event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
				input.KeyDown(Key::Back);
			break;
		case SDL_FINGERDOWN: {
			if(fingerOf(event.tfinger.fingerId) >= 0)
				break;
			int id = freeId();
			fingers.emplace_back(event.tfinger.fingerId, id);
			input.PointerDown(id, fromNormalised(event.tfinger.x, event.tfinger.y));
			break;
		}
		case SDL_FINGERMOTION:
			if(int id = fingerOf(event.tfinger.fingerId); id >= 0)
				input.PointerMove(id, fromNormalised(event.tfinger.x, event.tfinger.y));
			break;
		case SDL_FINGERUP:
			if(int id = fingerOf(event.tfinger.fingerId); id >= 0) {
				input.PointerUp(id, fromNormalised(event.tfinger.x, event.tfinger.y));
				std::erase_if(fingers, [&](const auto &finger) { return finger.first == event.tfinger.fingerId; });
			}
			break;
		default:
			break;
		}
	}
	return true;
}

// Builds the event a real device would give and queues it, so that a script passes through the
// same code as a player. Input hears of it when PumpEvents next runs. The position goes from
// reference pixels to the device's own units, the reverse of what PumpEvents does.
void SdlBackend::Inject(Engine &, const ScriptedPointer &pointer)
{
	if(!renderer)
		return;
	Vector2 pixel = viewport.ToWindow(pointer.position);
	// Zeroed, so the mouse's device id is 0 and not SDL_TOUCH_MOUSEID, whose events PumpEvents
	// skips.
	SDL_Event event{};
	if(pointer.action == ScriptedPointer::Action::Key) {
		const bool escape = pointer.key == ScriptedPointer::Key::Escape;
		event.type = SDL_KEYDOWN;
		event.key.windowID = SDL_GetWindowID(window);
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = escape ? SDLK_ESCAPE : SDLK_AC_BACK;
		event.key.keysym.scancode = escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_AC_BACK;
	}
	else if(pointer.device == ScriptedPointer::Device::Mouse) {
		// Mouse events carry whole points, so a fine position shifts a little: pixel 101 at a
		// scale of 2 is 50.5, sent as 51 and read back as pixel 102.
		int x = static_cast<int>(std::lround(pixel.x / pointScaleX));
		int y = static_cast<int>(std::lround(pixel.y / pointScaleY));
		if(pointer.action == ScriptedPointer::Action::Move) {
			event.type = SDL_MOUSEMOTION;
			event.motion.windowID = SDL_GetWindowID(window);
			event.motion.x = x;
			event.motion.y = y;
			event.motion.state = mouseFinger >= 0 ? SDL_BUTTON_LMASK : 0;
		}
		else {
			event.type = pointer.action == ScriptedPointer::Action::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
			event.button.windowID = SDL_GetWindowID(window);
			event.button.button = SDL_BUTTON_LEFT;
			event.button.state = pointer.action == ScriptedPointer::Action::Down ? SDL_PRESSED : SDL_RELEASED;
			event.button.clicks = 1;
			event.button.x = x;
			event.button.y = y;
		}
	}
	else {
		event.type = pointer.action == ScriptedPointer::Action::Down ? SDL_FINGERDOWN
			: pointer.action == ScriptedPointer::Action::Move        ? SDL_FINGERMOTION
																	 : SDL_FINGERUP;
		event.tfinger.touchId = scriptedTouchDevice;
		event.tfinger.fingerId = pointer.id;
		// Divided by the same pixel size that PumpEvents multiplies by; the lower limit of 1
		// prevents a division by zero.
		event.tfinger.x = pixel.x / static_cast<float>(std::max(1, pixelWidth));
		event.tfinger.y = pixel.y / static_cast<float>(std::max(1, pixelHeight));
		event.tfinger.pressure = 1;
		event.tfinger.windowID = SDL_GetWindowID(window);
	}
	SDL_PushEvent(&event);
}

// Three tests save work in turn: nothing changed in the engine, the new list looks the same in
// pixels, or only a small part differs. The dirty flag passes by all three and forces a whole
// frame.
void SdlBackend::Present(Engine &engine)
{
	if(!renderer)
		return;
	// What the worker made takes the room of what no frame drew lately.
	textures->BeginFrame();
	if(tiles->Collect())
		dirty = true; // sharper pictures came for what is shown
	// Looked at every frame, so that what it has seen stays current.
	bool changed = watch.Changed(engine);
	if(!changed && !dirty)
		return;
	++builtFrames;
	DrawList list = DrawList::Build(engine);
	std::vector<Look> looks = Looks(list);
	// What changed makes no visible difference, so the new list is dropped. The shown list stays,
	// and the shown looks still point at its strings.
	if(!dirty && looks == shownLooks)
		return;
	// Damage compares against the shown list and looks, so it has to run before both are replaced
	// below. No value means that the whole window is drawn.
	std::optional<Rect> damage = dirty ? std::nullopt : Damage(list, looks);
	// Moving the list keeps its commands where they are, so the looks still
	// point into it.
	shown = std::move(list);
	shownLooks = std::move(looks);
	dirty = false;
	++drawnFrames;
	// A first frame is dirty and goes straight to the window. The next small change draws the
	// whole list into the texture, because the texture is not current yet, and from then on small
	// changes redraw only their part of it.
	if(damage && MakeFrameTexture()) {
		SDL_SetRenderTarget(renderer, frameTexture);
		if(frameTextureCurrent) {
			DrawPart(shown, *damage);
			++partlyDrawnFrames;
		}
		else
			Draw(shown);
		// The texture now matches the shown list, whichever way it was drawn, so the next damage
		// can build on it.
		frameTextureCurrent = true;
		SDL_SetRenderTarget(renderer, nullptr);
		SDL_RenderSetClipRect(renderer, nullptr);
		// The window's back buffer is not kept across a present, so the whole texture is copied
		// however small the change was.
		SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
		presentedFromTexture = true;
	}
	else {
		Draw(shown);
		// The texture was left out of this frame and now lags behind, so it must be drawn whole
		// before a part of it can be used again.
		frameTextureCurrent = false;
		presentedFromTexture = false;
	}
	SDL_RenderPresent(renderer);
}

bool SdlBackend::ShowsEverythingWhole() const
{
	return drawnFrames > 0 && !tiles->Missing();
}

// Makes the texture on first need and reuses it until the window's size changes. A failed creation
// is remembered, so the warning is logged once and later frames go straight to the window.
bool SdlBackend::MakeFrameTexture()
{
	if(frameTexture)
		return true;
	if(frameTextureFailed || !SDL_RenderTargetSupported(renderer))
		return false;
	frameTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelWidth,
		pixelHeight);
	if(!frameTexture) {
		frameTextureFailed = true;
		Log::Warning(std::string("Every frame is drawn whole (no texture to keep the last one: ") + SDL_GetError() + ").");
		return false;
	}
	// The copy replaces what is in the window and must not blend with it. Texture and window have
	// the same pixel size, so nearest sampling carries each pixel over unchanged.
	SDL_SetTextureBlendMode(frameTexture, SDL_BLENDMODE_NONE);
	SDL_SetTextureScaleMode(frameTexture, SDL_ScaleModeNearest);
	frameTextureCurrent = false;
	return true;
}

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 are apart.
bool Overlap(const Rect &a, const Rect &b)
{
	return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

Rect SdlBackend::ScreenInWindow() const
{
	return {0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
}

Insets SdlBackend::SafeArea() const
{
	if(options.safeArea)
		return *options.safeArea;
	if constexpr(WebPage::InPage) {
		// The page's CSS pixels are the window's points.
		WebPage::Edges page = WebPage::SafeArea();
		return {page.left * pointScaleX, page.top * pointScaleY, page.right * pointScaleX, page.bottom * pointScaleY};
	}
	// SDL 2 tells a window's safe area only as the display's usable bounds
	// (what system bars leave); the part of the window outside them is inset.
	int display = SDL_GetWindowDisplayIndex(window);
	SDL_Rect usable;
	int x = 0, y = 0, width = 0, height = 0;
	if(display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
		return {};
	SDL_GetWindowPosition(window, &x, &y);
	SDL_GetWindowSize(window, &width, &height);
	auto inset = [](int overlap) { return static_cast<float>(std::max(0, overlap)); };
	return {inset(usable.x - x) * pointScaleX, inset(usable.y - y) * pointScaleY,
		inset(x + width - (usable.x + usable.w)) * pointScaleX, inset(y + height - (usable.y + usable.h)) * pointScaleY};
}

// A rectangle in window pixels that holds all the command may draw, or none for a text that draws
// nothing. Damage and DrawPart both rely on it never being too small: a change outside it would
// stay on the screen.
std::optional<Rect> SdlBackend::Extent(const DrawCommand &command)
{
	if(command.kind == DrawCommand::Kind::Text) {
		auto placed = PlaceText(command);
		if(!placed)
			return std::nullopt;
		// The outline reaches past the glyphs by its width on each side, so both dimensions grow
		// by twice that.
		auto ring = static_cast<float>(OutlinePixels(command));
		return Rect{placed->dest.x - ring, placed->dest.y - ring, placed->dest.width + 2 * ring,
			placed->dest.height + 2 * ring};
	}
	Rect rect = viewport.ToWindow(command.rect);
	if(command.rotation == 0)
		return rect;
	// Turned about the centre of what the fill leaves: this circle holds it at any angle.
	float radius = (rect.width + rect.height) / 2;
	// With a fill of f, the centre of the turned part lies width * (1 - f) / 2 from this one, and
	// its half diagonal is at most (width * f + height) / 2. Together they do not exceed the
	// radius.
	Vector2 centre = rect.Center();
	return Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

// Gives the part of the window to redraw, an empty rectangle when no change can be seen, or no
// value when drawing everything is needed or cheaper. The shown and the next list must have been
// made for the same viewport, which holds because a resize sets dirty.
std::optional<Rect> SdlBackend::Damage(const DrawList &next, const std::vector<Look> &nextLooks)
{
	// Commands that come or go shift every later one; a new background is everything.
	if(nextLooks.size() != shownLooks.size() || !(nextLooks.front() == shownLooks.front()))
		return std::nullopt;
	// The edges start crossed, so left > right means that nothing has been added yet.
	float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
	auto add = [&](const std::optional<Rect> &rect) {
		if(!rect)
			return;
		left = std::min(left, rect->x);
		top = std::min(top, rect->y);
		right = std::max(right, rect->x + rect->width);
		bottom = std::max(bottom, rect->y + rect->height);
	};
	Rect screen = ScreenInWindow();
	// Whole pixels, a pixel wider for filtering at the edges, on the screen.
	auto onScreen = [&] {
		// A change from 10.3 to 20.6 becomes 9 to 22: rounded outwards, then one pixel more on
		// each side.
		float x0 = std::max(screen.x, std::floor(left) - 1), y0 = std::max(screen.y, std::floor(top) - 1);
		float x1 = std::min(screen.x + screen.width, std::ceil(right) + 1);
		float y1 = std::min(screen.y + screen.height, std::ceil(bottom) + 1);
		return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
	};
	// Past half the screen a part costs about what the whole does.
	auto tooMuch = [&](const Rect &part) { return part.width * part.height > screen.width * screen.height / 2; };
	// Look 0 is the background, so look i belongs to command i - 1. Both the old and the new place
	// count: one has to be wiped, the other drawn.
	for(std::size_t i = 1; i < nextLooks.size(); ++i)
		if(!(nextLooks[i] == shownLooks[i])) {
			add(Extent(shown.commands[i - 1]));
			add(Extent(next.commands[i - 1]));
			// The part only grows from here: a panned map stops at its first picture.
			if(left <= right && tooMuch(onScreen()))
				return std::nullopt;
		}
	if(left > right)
		return Rect{screen.x, screen.y, 0, 0}; // changed, but nothing that shows
	Rect damage = onScreen();
	// SDL's software renderer samples a scaled picture differently when the
	// clip cuts it, so there the part grows until it holds whole every such
	// picture it touches (texts are copied pixel for pixel, fills are one
	// colour, and turned pictures are turned whole before they are clipped);
	// a GPU's clip changes no pixel it lets through.
	if(!exactClip) {
		// The whole-pixel bounds, cut to the screen, of every unturned picture in the new list.
		std::vector<Rect> extents;
		for(const auto &command : next.commands)
			if(command.kind != DrawCommand::Kind::Picture || command.rotation != 0)
				continue;
			else if(auto extent = Extent(command)) {
				float x0 = std::max(screen.x, std::floor(extent->x) - 1);
				float y0 = std::max(screen.y, std::floor(extent->y) - 1);
				float x1 = std::min(screen.x + screen.width, std::ceil(extent->x + extent->width) + 1);
				float y1 = std::min(screen.y + screen.height, std::ceil(extent->y + extent->height) + 1);
				if(x1 > x0 && y1 > y0)
					extents.push_back({x0, y0, x1 - x0, y1 - y0});
			}
		// Growing over one picture can reach another, so it goes round until nothing changes.
		// Damage from 0 to 50 takes in a picture from 40 to 100, and then touches one from 90 to
		// 150. It ends because the part only grows, and each picture inside it is passed over.
		for(bool grown = true; grown && damage.width > 0 && damage.height > 0;) {
			grown = false;
			for(const Rect &extent : extents) {
				bool inside = extent.x >= damage.x && extent.y >= damage.y
					&& extent.x + extent.width <= damage.x + damage.width
					&& extent.y + extent.height <= damage.y + damage.height;
				if(inside || !Overlap(extent, damage))
					continue;
				float x1 = std::max(damage.x + damage.width, extent.x + extent.width);
				float y1 = std::max(damage.y + damage.height, extent.y + extent.height);
				damage.x = std::min(damage.x, extent.x);
				damage.y = std::min(damage.y, extent.y);
				damage.width = x1 - damage.x;
				damage.height = y1 - damage.y;
				grown = true;
			}
		}
	}
	// Tested again, because taking in whole pictures may have carried the part past half the
	// screen.
	if(tooMuch(damage))
		return std::nullopt;
	return damage;
}

// The strings are compared by content, since the two looks point into different lists, and last,
// since they cost the most. Neither pointer may be null.
bool SdlBackend::Look::operator==(const Look &other) const
{
	return kind == other.kind && x == other.x && y == other.y && width == other.width && height == other.height
		&& shown == other.shown && rotation == other.rotation && fontSize == other.fontSize && flags == other.flags
		&& colour == other.colour && outlineColour == other.outlineColour && *picture == *other.picture
		&& *text == *other.text;
}

// Reduces each command to whole pixels and packed values, so that two lists can be compared by
// what they put on the screen. The looks point at the list's own strings, so the list must outlive
// them.
std::vector<SdlBackend::Look> SdlBackend::Looks(const DrawList &list) const
{
	// Places that round to the same pixel count as equal: 10.2 and 10.4 are both 10. Rotation is
	// multiplied by 4 below and so told apart in quarter degrees: 10.1 gives 40 and 10.2 gives 41.
	auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
	auto rgba = [](Color c) {
		return static_cast<std::uint32_t>(Byte(c.r)) << 24 | static_cast<std::uint32_t>(Byte(c.g)) << 16
			| static_cast<std::uint32_t>(Byte(c.b)) << 8 | Byte(c.a);
	};
	std::vector<Look> looks;
	looks.reserve(list.commands.size() + 1);
	static const std::string none;
	// The background stands first as a look of kind -1. The shared empty string gives it valid
	// pointers for the comparison.
	looks.push_back({-1, 0, 0, 0, 0, 0, 0, 0, 0, rgba(list.background), 0, &none, &none});
	for(const auto &command : list.commands) {
		Rect rect = viewport.ToWindow(command.rect);
		// Each alignment has two bits, then come three single flags, and the outline width starts
		// at bit 8: a ring of 2 pixels adds 512. An alignment value above 3 would spill into its
		// neighbour's bits.
		int flags = static_cast<int>(command.alignment) | static_cast<int>(command.verticalAlignment) << 2
			| (command.wrap ? 16 : 0) | (command.bold ? 32 : 0) | (command.preserveAspect ? 64 : 0)
			| OutlinePixels(command) << 8;
		looks.push_back({static_cast<int>(command.kind), pixel(rect.x), pixel(rect.y), pixel(rect.width),
			pixel(rect.height), pixel(rect.width * command.fill), pixel(command.rotation * 4),
			pixel(command.fontSize * viewport.scale), flags, rgba(command.color), rgba(command.outlineColor),
			&command.picture, &command.text});
	}
	return looks;
}

// Redraws one rectangle of the current target and leaves the rest as it was. Damage gives whole
// pixels, so the casts to int lose nothing, and an empty part returns before the target is
// touched.
void SdlBackend::DrawPart(const DrawList &list, Rect damage)
{
	SDL_Rect clip{static_cast<int>(damage.x), static_cast<int>(damage.y), static_cast<int>(damage.width),
		static_cast<int>(damage.height)};
	if(clip.w <= 0 || clip.h <= 0)
		return;
	SDL_RenderSetClipRect(renderer, &clip);
	// Remembered, so that DrawCommandOf can cut a command's own clip to this part and put the
	// part's clip back afterwards.
	baseClip = Rect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
		static_cast<float>(clip.h)};
	SDL_SetRenderDrawColor(renderer, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
	// A filled rectangle and not a clear, because SDL_RenderClear ignores the clip and would wipe
	// the whole kept frame.
	SDL_RenderFillRect(renderer, &clip);
	// Everything that reaches into the part, in order, a pixel early.
	Rect reach{damage.x - 1, damage.y - 1, damage.width + 2, damage.height + 2};
	textures->BeginFrame();
	for(const auto &command : list.commands)
		if(auto extent = Extent(command); extent && Overlap(*extent, reach))
			DrawCommandOf(command);
	tiles->EndFrame();
}

// A command with a clip draws inside it and inside the part being drawn.
void SdlBackend::DrawCommandOf(const DrawCommand &command)
{
	if(command.clip) {
		Rect window = viewport.ToWindow(*command.clip);
		// Rounded outwards, so a clip edge inside a pixel keeps that pixel: 10.4 to 20.2 becomes
		// 10 to 21.
		int left = static_cast<int>(std::floor(window.x)), top = static_cast<int>(std::floor(window.y));
		int right = static_cast<int>(std::ceil(window.x + window.width));
		int bottom = static_cast<int>(std::ceil(window.y + window.height));
		if(baseClip) {
			left = std::max(left, static_cast<int>(baseClip->x)), top = std::max(top, static_cast<int>(baseClip->y));
			right = std::min(right, static_cast<int>(baseClip->x + baseClip->width));
			bottom = std::min(bottom, static_cast<int>(baseClip->y + baseClip->height));
		}
		// Nothing of the command can show, and the renderer's clip has not been touched yet, so
		// there is none to restore.
		if(right <= left || bottom <= top)
			return;
		SDL_Rect clip{left, top, right - left, bottom - top};
		SDL_RenderSetClipRect(renderer, &clip);
	}
	switch(command.kind) {
	case DrawCommand::Kind::Picture: DrawPicture(command); break;
	case DrawCommand::Kind::Fill: DrawFill(command); break;
	case DrawCommand::Kind::Text: DrawText(command); break;
	}
	if(command.clip) {
		// The next command may have no clip of its own, so the renderer returns to the part's
		// clip, or to none when the whole window is drawn.
		SDL_Rect base{};
		if(baseClip)
			base = {static_cast<int>(baseClip->x), static_cast<int>(baseClip->y), static_cast<int>(baseClip->width),
				static_cast<int>(baseClip->height)};
		SDL_RenderSetClipRect(renderer, baseClip ? &base : nullptr);
	}
}

void SdlBackend::Draw(const DrawList &list)
{
	// The screen fills the window: a clear in the background colour does it.
	SDL_RenderSetClipRect(renderer, nullptr);
	// A whole frame has no part to stay within; a part left from an earlier DrawPart would cut the
	// commands' clips.
	baseClip.reset();
	SDL_SetRenderDrawColor(renderer, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
	SDL_RenderClear(renderer);
	textures->BeginFrame();
	tiles->BeginFrame();
	for(const auto &command : list.commands)
		DrawCommandOf(command);
	tiles->EndFrame();
}

namespace {

// Tints the texture and draws it into the rectangle, cut from the right by the fill and turned
// about the centre of what is left.
void Copy(SDL_Renderer *renderer, SDL_Texture *texture, const DrawCommand &command, SDL_FRect dest, int textureWidth,
	int textureHeight)
{
	SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
	SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
	SDL_Rect source{0, 0, textureWidth, textureHeight};
	// Source and target shrink by the same share, so the picture is cut and not squeezed: a fill
	// of 0.5 takes 100 of 200 texels into half the width. At least one texel stays, which the 1x1
	// white texture needs at any fill.
	if(command.fill < 1) {
		source.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(textureWidth) * command.fill)));
		dest.w *= command.fill;
	}
	if(command.rotation != 0)
		SDL_RenderCopyExF(renderer, texture, &source, &dest, command.rotation, nullptr, SDL_FLIP_NONE);
	else
		SDL_RenderCopyF(renderer, texture, &source, &dest);
}

} // namespace

void SdlBackend::DrawPicture(const DrawCommand &command)
{
	Rect rect = viewport.ToWindow(command.rect);
	if(rect.width < 0.5f || rect.height < 0.5f)
		return;
	// Off the screen (a page that waits to slide in) a picture is neither
	// copied nor made in this frame: the worker makes it after what shows.
	auto extent = Extent(command);
	bool shows = extent && Overlap(*extent, ScreenInWindow());
	if(command.slice.Active()) {
		if(shows)
			DrawSliced(command, rect);
		else if(options.tiles)
			tiles->Prepare(command.picture, SliceRaster(command.slice).width, SliceRaster(command.slice).height);
		return;
	}
	if(options.tiles && tiles->Draw(command, rect, ScreenInWindow()))
		return;
	int asked = static_cast<int>(std::ceil(rect.width)), askedHeight = static_cast<int>(std::ceil(rect.height));
	if(!shows) {
		if(options.tiles)
			tiles->Prepare(command.picture, asked, askedHeight);
		return;
	}
	SDL_Texture *texture = options.tiles ? tiles->Whole(command.picture, asked, askedHeight)
										 : textures->Get(command.picture, asked, askedHeight);
	if(!texture)
		return;
	int width = 0, height = 0;
	SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
	SDL_FRect dest{rect.x, rect.y, rect.width, rect.height};
	if(command.preserveAspect && width > 0 && height > 0) {
		float fit = std::min(rect.width / static_cast<float>(width), rect.height / static_cast<float>(height));
		dest.w = static_cast<float>(width) * fit;
		dest.h = static_cast<float>(height) * fit;
		dest.x = rect.x + (rect.width - dest.w) / 2;
		dest.y = rect.y + (rect.height - dest.h) / 2;
	}
	Copy(renderer, texture, command, dest, width, height);
}

PictureSize::Size SdlBackend::SliceRaster(const Slice &slice) const
{
	return {std::max(1, static_cast<int>(std::lround(slice.size.x * viewport.scale))),
		std::max(1, static_cast<int>(std::lround(slice.size.y * viewport.scale)))};
}

void SdlBackend::DrawSliced(const DrawCommand &command, Rect rect)
{
	const Slice &slice = command.slice;
	PictureSize::Size raster = SliceRaster(slice);
	SDL_Texture *texture = textures->Get(command.picture, raster.width, raster.height);
	if(!texture)
		return;
	int width = 0, height = 0;
	SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
	SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
	SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
	// Column and row edges, in the texture and in the window; the borders
	// shrink together where the rectangle is smaller than both of them.
	const float perX = static_cast<float>(width) / slice.size.x, perY = static_cast<float>(height) / slice.size.y;
	const float fitX = std::min(1.0f, rect.width / std::max(0.001f, (slice.left + slice.right) * viewport.scale));
	const float fitY = std::min(1.0f, rect.height / std::max(0.001f, (slice.top + slice.bottom) * viewport.scale));
	const int sourceX[4] = {0, static_cast<int>(std::lround(slice.left * perX)),
		width - static_cast<int>(std::lround(slice.right * perX)), width};
	const int sourceY[4] = {0, static_cast<int>(std::lround(slice.top * perY)),
		height - static_cast<int>(std::lround(slice.bottom * perY)), height};
	const float destX[4] = {rect.x, rect.x + slice.left * viewport.scale * fitX,
		rect.x + rect.width - slice.right * viewport.scale * fitX, rect.x + rect.width};
	const float destY[4] = {rect.y, rect.y + slice.top * viewport.scale * fitY,
		rect.y + rect.height - slice.bottom * viewport.scale * fitY, rect.y + rect.height};
	for(int row = 0; row < 3; ++row)
		for(int column = 0; column < 3; ++column) {
			SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
				sourceY[row + 1] - sourceY[row]};
			SDL_FRect dest{destX[column], destY[row], destX[column + 1] - destX[column], destY[row + 1] - destY[row]};
			if(source.w > 0 && source.h > 0 && dest.w > 0 && dest.h > 0)
				SDL_RenderCopyF(renderer, texture, &source, &dest);
		}
}

// A fill is the white texture stretched over the rectangle and tinted, so it takes colour, partial
// fill and rotation the same way as a picture.
void SdlBackend::DrawFill(const DrawCommand &command)
{
	Rect rect = viewport.ToWindow(command.rect);
	if(SDL_Texture *white = textures->White())
		Copy(renderer, white, command, {rect.x, rect.y, rect.width, rect.height}, 1, 1);
}

std::optional<SdlBackend::PlacedText> SdlBackend::PlaceText(const DrawCommand &command)
{
	int pixelSize = static_cast<int>(std::lround(command.fontSize * viewport.scale));
	if(pixelSize < 2)
		return std::nullopt;
	Rect rect = viewport.ToWindow(command.rect);
	int wrapWidth = command.wrap ? std::max(1, static_cast<int>(std::floor(rect.width))) : 0;
	auto rendered = texts->Get(command.text, pixelSize, command.bold, wrapWidth, command.alignment);
	if(!rendered.texture)
		return std::nullopt;
	if(command.shrinkToFit && !command.wrap)
		if(int fitted = SdlTextCache::FittedPixelSize(pixelSize, rendered.width, rect.width); fitted != pixelSize) {
			auto smaller = texts->Get(command.text, fitted, command.bold, 0, command.alignment);
			if(smaller.texture)
				rendered = smaller;
		}
	float width = static_cast<float>(rendered.width);
	float height = static_cast<float>(rendered.height);
	float x = command.alignment == TextAlignment::Left ? rect.x
		: command.alignment == TextAlignment::Right    ? rect.x + rect.width - width
													   : rect.x + (rect.width - width) / 2;
	float y = command.verticalAlignment == TextVerticalAlignment::Top ? rect.y
		: command.verticalAlignment == TextVerticalAlignment::Bottom  ? rect.y + rect.height - height
																	  : rect.y + (rect.height - height) / 2;
	// Whole pixels keep the glyphs as sharp as they were rendered.
	return PlacedText{rendered.texture, rendered.width, rendered.height, Rect{std::round(x), std::round(y), width, height}};
}

// The ring's width in whole window pixels, 0 for other kinds and for a transparent outline. Looks,
// Extent and DrawText share it, so a ring too thin to draw does not count as a change either.
int SdlBackend::OutlinePixels(const DrawCommand &command) const
{
	if(command.kind != DrawCommand::Kind::Text || command.outlineColor.a <= 0)
		return 0;
	return static_cast<int>(std::lround(command.outlineWidth * viewport.scale));
}

void SdlBackend::DrawText(const DrawCommand &command)
{
	auto placed = PlaceText(command);
	if(!placed)
		return;
	DrawCommand whole = command;
	// Texts are neither cut nor turned, which is also what Extent assumes for them.
	whole.fill = 1;
	whole.rotation = 0;
	if(int ring = OutlinePixels(command); ring > 0) {
		Rect rect = viewport.ToWindow(command.rect);
		int wrapWidth = command.wrap ? std::max(1, static_cast<int>(std::floor(rect.width))) : 0;
		int pixelSize = static_cast<int>(std::lround(command.fontSize * viewport.scale));
		// The arguments must match those in PlaceText, or the ring would be made for a text of
		// another size or line breaks.
		auto outline = texts->Get(command.text, pixelSize, command.bold, wrapWidth, command.alignment, ring);
		if(outline.texture) {
			DrawCommand ringed = whole;
			ringed.color = command.outlineColor;
			auto offset = static_cast<float>(ring);
			// Drawn before the glyphs so that it lies beneath them, and moved up and left by the
			// ring, since its texture is larger on each side.
			Copy(renderer, outline.texture, ringed, {placed->dest.x - offset, placed->dest.y - offset,
				static_cast<float>(outline.width), static_cast<float>(outline.height)}, outline.width, outline.height);
		}
	}
	Copy(renderer, placed->texture, whole, {placed->dest.x, placed->dest.y, placed->dest.width, placed->dest.height},
		placed->width, placed->height);
}

bool SdlBackend::Screenshot(Engine &, const std::filesystem::path &file)
{
	if(!renderer) {
		Log::Error("No window: screenshot " + file.string() + " skipped.");
		return false;
	}
	// The surface is the caller's to free, and is null when it could not be made or read.
	SDL_Surface *surface = ReadShown();
	bool saved = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
	if(!saved)
		Log::Error("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
	else
		Log::Plain("Screenshot " + file.string());
	if(surface)
		SDL_FreeSurface(surface);
	return saved;
}

// One value per pixel, row by row from the top, with red in the highest byte and alpha in the
// lowest. Empty without a renderer or when reading fails.
std::vector<std::uint32_t> SdlBackend::ShownPixels()
{
	std::vector<std::uint32_t> pixels;
	if(SDL_Surface *surface = renderer ? ReadShown() : nullptr) {
		for(int y = 0; y < surface->h; ++y) {
			// Rows are found by the pitch, which may be longer than width * 4. The format fixes
			// the order of the bytes, so reading them one at a time gives the same values on any
			// machine.
			const auto *row = reinterpret_cast<const std::uint8_t *>(surface->pixels) + y * surface->pitch;
			for(int x = 0; x < surface->w; ++x, row += 4)
				pixels.push_back(static_cast<std::uint32_t>(row[0]) << 24 | static_cast<std::uint32_t>(row[1]) << 16
					| static_cast<std::uint32_t>(row[2]) << 8 | row[3]);
		}
		SDL_FreeSurface(surface);
	}
	return pixels;
}

// Draws the shown list again, reads it and presents it. The read has to come before the present,
// after which the back buffer is no longer certain. Needs a renderer, which both callers check.
SDL_Surface *SdlBackend::ReadShown()
{
	// What was presented is gone from the back buffer: put it there once more
	// and read that; with its pictures whole, when tiles were still coming.
	if(tiles->Missing()) {
		// Drawing may evict a tile for another picture's room: a few rounds at most.
		for(int round = 0; round < 3 && tiles->Missing(); ++round) {
			tiles->Finish();
			Draw(shown);
		}
		// The window now shows finished pictures that the kept frame lacks, so the next Present
		// draws everything.
		dirty = true;
	}
	else if(presentedFromTexture && frameTextureCurrent) {
		// The kept frame already holds what is on the screen, so one copy replaces drawing the
		// whole list.
		SDL_RenderSetClipRect(renderer, nullptr);
		SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
	}
	else
		Draw(shown);
	SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
	if(surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
		SDL_FreeSurface(surface);
		surface = nullptr;
	}
	SDL_RenderPresent(renderer);
	return surface;
}

// A time of zero or less returns at once.
void SdlBackend::Wait(double seconds)
{
	// A plain sleep: input that arrives meanwhile waits for the next frame,
	// at most one frame late, and the loop never spins.
	if(seconds > 0)
		std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace platform
