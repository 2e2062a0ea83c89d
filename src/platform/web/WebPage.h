#pragma once

#include <functional>

namespace platform {

// The page a web build runs in. Elsewhere each call does what a desktop
// needs of it, which is mostly nothing. Below the whole engine, which asks
// it, it uses none of it.
class WebPage {
public:
#ifdef __EMSCRIPTEN__
	static constexpr bool InPage = true;
#else
	static constexpr bool InPage = false;
#endif
	// Where the page mounts its lasting storage (IndexedDB) before the game
	// starts: the data folder in a page.
	static constexpr const char *DataFolder = "/data";

	// Calls `frame` `rate` times a second (0: as often as the page allows)
	// until it returns false. In a page it never returns: it goes back to the
	// page, which calls the frames, and only main's own stack frame is kept
	// (the frames between are given up as the exception handlers unwind), so
	// what the frames use lives in main, on the heap or in `frame`.
	// Elsewhere the frames run back to back and it returns after the last.
	static void RunFrames(float rate, std::function<bool()> frame);
	// The first frame is on the screen: the page drops its loading bar (and
	// a test reads the time).
	static void FirstFrameShown();
	// The run is over, with this exit status.
	static void RunEnded(int status);
	// Hands what changed in the data folder to the browser's lasting
	// storage, in one transaction, so that a file there is always one that
	// was whole in the folder; on a desktop the disk already has it.
	static void Persist();
	// Asks the browser, the first time only, to keep that storage through
	// its clean-ups (what a saved game needs); nothing elsewhere.
	static void KeepStorage();
	// Calls `told` with true when the page is hidden (another tab, another
	// app, the screen off) or goes (closed, reloaded, left), after which the
	// browser may end it without running anything more, and with false when
	// it is shown again; nothing is called once `told` is empty, nor ever
	// elsewhere (a desktop's window says so itself).
	static void WatchVisibility(std::function<void(bool hidden)> told);
	// What the page's CSS reports as covered by a phone's notch, rounded
	// corners and bars (env(safe-area-inset-*)), in CSS pixels; nothing
	// elsewhere.
	struct Edges {
		float left = 0, top = 0, right = 0, bottom = 0;
	};
	static Edges SafeArea();

	// The page's size in CSS pixels and how many of the device's pixels
	// make one; nothing elsewhere.
	struct PageShape {
		int width = 0;
		int height = 0;
		double pixelRatio = 1;
		friend bool operator==(const PageShape &, const PageShape &) = default;
	};
	static PageShape Shape();
};

} // namespace platform
