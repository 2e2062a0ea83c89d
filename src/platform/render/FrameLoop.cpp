/*
 * Runs the engine one frame at a time until something ends the run, then turns the reason into an
 * exit status. Natively, Run loops over Step and sleeps for the time SecondsToNextFrame gives; in
 * a page, a callback calls the same Step and does the closing work once it returns false. Both
 * ways quit the engine before asking for the status.
 */
#include "platform/render/FrameLoop.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/input/InputScript.h"
#include "platform/render/Backend.h"
#include "platform/web/WebPage.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>

namespace platform {

std::optional<std::pair<std::uint64_t, std::filesystem::path>> FrameLoop::ParseScreenshot(const std::string &argument)
{
	auto colon = argument.find(':');
	std::uint64_t frame = 0;
	if(colon != std::string::npos) {
		// The number must fill everything before the first colon, so "12x:a.png" is refused, while
		// "3:a:b.png" gives frame 3 and the file "a:b.png".
		auto [stop, error] = std::from_chars(argument.data(), argument.data() + colon, frame);
		if(error == std::errc() && stop == argument.data() + colon && frame > 0 && colon + 1 < argument.size())
			return std::pair{frame, std::filesystem::path(argument.substr(colon + 1))};
	}
	return std::nullopt;
}

FrameLoop::FrameLoop(Engine &engine, Backend &backend, const FrameLoopOptions &options)
	: engine(engine), backend(backend), options(options), last(Clock::now()), nextFrame(last)
{
	if(!options.inputScript.empty())
		script = InputScript::Load(options.inputScript);
	for(const auto &problem : script.Problems())
		Log::Warning(problem + "; left out.");
}

bool FrameLoop::Step()
{
	if(engine.QuitRequested() || (options.frames != 0 && engine.FrameCount() >= options.frames))
		return false;
	// Taken before the engine runs, so the script, the screenshots and the signal message all use
	// one number for this frame.
	std::uint64_t frame = engine.FrameCount() + 1;
	float delta = 0;
	auto now = Clock::now();
	if(options.fixedDelta)
		delta = *options.fixedDelta;
	else
		delta = static_cast<float>(std::min(0.1, std::chrono::duration<double>(now - last).count()));
	// Time above the cap is dropped, not carried over: a stall of 2.5 s advances the game by 0.1
	// s.
	last = now;
	// Scripted events are due by the frame about to run and by the time it reaches.
	for(const auto &pointer : script.Due(frame, engine.Time() + delta))
		backend.Inject(engine, pointer);
	if(!backend.PumpEvents(engine))
		return false;
	engine.Frame(delta);
	backend.Present(engine);
	if(frame == 1)
		WebPage::FirstFrameShown();
	if(!options.startTimes.empty() && NoteStartTimes())
		return false;
	// A failed shot does not stop the run; it only shows in the exit status.
	for(const auto &[at, file] : options.screenshots)
		if(at == frame && !backend.Screenshot(engine, file))
			failedShot = true;
	if(int signal = QuitSignals::Received()) {
		Log::Plain(std::string("The run ends at frame ") + std::to_string(frame) + " on "
			+ QuitSignals::Describe(signal) + ".");
		return false;
	}
	return true;
}

bool FrameLoop::NoteStartTimes()
{
	bool whole = backend.ShowsEverythingWhole();
	// Between the first frame and the first whole one there is nothing to write, so the file is
	// not opened.
	if(firstShown && !whole)
		return false;
	// steady_clock is CLOCK_MONOTONIC, the clock the measuring script reads.
	double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
	std::ofstream out(options.startTimes, std::ios::app);
	if(!firstShown)
		out << std::fixed << std::setprecision(6) << "first " << now << "\n";
	firstShown = true;
	if(whole)
		out << std::fixed << std::setprecision(6) << "whole " << now << "\n";
	return whole;
}

double FrameLoop::SecondsToNextFrame()
{
	const double frameBudget = options.maxFrameRate > 0 ? 1.0 / options.maxFrameRate : 0;
	// Counted from the previous due time rather than from now, so small oversleeps do not add up.
	// At 60 frames per second the step is about 16.7 ms; if 5 ms of it are used, 11.7 ms are left
	// to wait.
	nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameBudget));
	auto now = Clock::now();
	if(nextFrame < now)
		nextFrame = now; // behind: do not try to catch up with a burst
	return std::chrono::duration<double>(nextFrame - now).count();
}

int FrameLoop::ExitStatus() const
{
	// A signal outranks a failed screenshot.
	if(QuitSignals::Received())
		return QuitSignals::ExitStatus();
	return failedShot ? 1 : 0;
}

int FrameLoop::Run(Engine &engine, Backend &backend, const FrameLoopOptions &options)
{
	FrameLoop loop(engine, backend, options);
	while(loop.Step())
		if(!options.fast)
			backend.Wait(loop.SecondsToNextFrame());
	engine.Quit();
	return loop.ExitStatus();
}

void FrameLoop::RunInPage(Engine &engine, Backend &backend, const FrameLoopOptions &options,
	std::function<void(int)> ended)
{
	// Lives as long as the page: the page calls it back frame after frame.
	auto *loop = new FrameLoop(engine, backend, options);
	// A hidden page may never be shown again nor quit: what the game stores
	// at quitting it stores now, and the page's storage takes it at once.
	WebPage::WatchVisibility([&engine](bool hidden) {
		engine.SetApplicationPaused(hidden);
		if(hidden)
			WebPage::Persist();
	});
	WebPage::RunFrames(options.fast ? 0 : options.maxFrameRate, [loop, ended = std::move(ended)] {
		if(loop->Step())
			return true;
		// Removed before the engine quits, so a later change of visibility does not reach an
		// engine that has ended.
		WebPage::WatchVisibility(nullptr);
		loop->engine.Quit();
		int status = loop->ExitStatus();
		ended(status);
		WebPage::RunEnded(status);
		return false;
	});
}

} // namespace platform
