#include "platform/web/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#endif

#include <memory>
#include <utility>

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

void CallFrame(void *frame)
{
	if(!(*static_cast<std::function<bool()> *>(frame))())
		emscripten_cancel_main_loop();
}

std::function<void(bool)> &VisibilityWatcher()
{
	static std::function<void(bool)> watcher;
	return watcher;
}

} // namespace

// Called by the page's listeners.
extern "C" EMSCRIPTEN_KEEPALIVE void fb_page_visibility(int hidden)
{
	if(auto &watcher = VisibilityWatcher())
		watcher(hidden != 0);
}

void WebPage::RunFrames(float rate, std::function<bool()> frame)
{
	// Kept for as long as the page runs it.
	auto *kept = new std::function<bool()>(std::move(frame));
	// A fixed rate runs on the page's timers, which a headless browser
	// advances too; 0 asks for the next frame at once after each one.
	int perSecond = rate > 0 ? static_cast<int>(rate) : 0;
	emscripten_set_main_loop_arg(CallFrame, kept, perSecond > 0 ? perSecond : 1000, false);
	if(perSecond == 0)
		emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
	// Never returns: the caller's stack stays for the frames.
	emscripten_unwind_to_js_event_loop();
}

void WebPage::FirstFrameShown()
{
	EM_ASM({
		if(Module.firstFrameShown)
			Module.firstFrameShown();
	});
}

void WebPage::RunEnded(int status)
{
	EM_ASM({
		if(Module.runEnded)
			Module.runEnded($0);
	}, status);
}

void WebPage::Persist()
{
	EM_ASM({
		if(Module.persist)
			Module.persist();
	});
}

void WebPage::KeepStorage()
{
	EM_ASM({
		if(Module.keepStorage)
			Module.keepStorage();
	});
}

void WebPage::WatchVisibility(std::function<void(bool hidden)> told)
{
	VisibilityWatcher() = std::move(told);
	// A closing tab may give only one of the two (visibilitychange where the
	// page is merely hidden, pagehide on some phones' browsers as they
	// close); a restored page comes back from the browser's page cache.
	EM_ASM({
		if(Module.visibilityWatched)
			return;
		Module.visibilityWatched = true;
		document.addEventListener('visibilitychange', function() {
			Module._fb_page_visibility(document.visibilityState === 'hidden' ? 1 : 0);
		});
		window.addEventListener('pagehide', function() { Module._fb_page_visibility(1); });
		window.addEventListener('pageshow', function(event) {
			if(event.persisted)
				Module._fb_page_visibility(0);
		});
	});
}

WebPage::Edges WebPage::SafeArea()
{
	auto side = [](int which) {
		return static_cast<float>(EM_ASM_DOUBLE({ return Module.safeAreaInset ? Module.safeAreaInset($0) : 0; }, which));
	};
	return {side(0), side(1), side(2), side(3)};
}

WebPage::PageShape WebPage::Shape()
{
	int width = EM_ASM_INT({ return Module.pageSize ? Module.pageSize(0) : window.innerWidth; });
	int height = EM_ASM_INT({ return Module.pageSize ? Module.pageSize(1) : window.innerHeight; });
	return {width, height, emscripten_get_device_pixel_ratio()};
}

#else

void WebPage::RunFrames(float, std::function<bool()> frame)
{
	while(frame()) {
	}
}

void WebPage::FirstFrameShown()
{
}

void WebPage::RunEnded(int)
{
}

void WebPage::Persist()
{
}

void WebPage::KeepStorage()
{
}

void WebPage::WatchVisibility(std::function<void(bool)>)
{
}

WebPage::Edges WebPage::SafeArea()
{
	return {};
}

WebPage::PageShape WebPage::Shape()
{
	return {};
}

#endif

} // namespace platform
