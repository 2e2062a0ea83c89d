#include "platform/render/FrameLoop.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/input/InputScript.h"
#include "platform/render/Backend.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace platform {

std::optional<std::pair<std::uint64_t, std::filesystem::path>> FrameLoop::ParseScreenshot(const std::string &argument)
{
	auto colon = argument.find(':');
	std::uint64_t frame = 0;
	if(colon != std::string::npos) {
		auto [stop, error] = std::from_chars(argument.data(), argument.data() + colon, frame);
		if(error == std::errc() && stop == argument.data() + colon && frame > 0 && colon + 1 < argument.size())
			return std::pair{frame, std::filesystem::path(argument.substr(colon + 1))};
	}
	return std::nullopt;
}

int FrameLoop::Run(Engine &engine, Backend &backend, const FrameLoopOptions &options)
{
	using Clock = std::chrono::steady_clock;
	InputScript script;
	if(!options.inputScript.empty())
		script = InputScript::Load(options.inputScript);
	for(const auto &problem : script.Problems())
		Log::Warning(problem + "; left out.");
	auto screenshots = options.screenshots;
	const double frameBudget = options.maxFrameRate > 0 ? 1.0 / options.maxFrameRate : 0;
	auto last = Clock::now();
	auto nextFrame = last;
	bool failedShot = false;

	while(!engine.QuitRequested() && (options.frames == 0 || engine.FrameCount() < options.frames)) {
		std::uint64_t frame = engine.FrameCount() + 1;
		float delta = 0;
		auto now = Clock::now();
		if(options.fixedDelta)
			delta = *options.fixedDelta;
		else
			delta = static_cast<float>(std::min(0.1, std::chrono::duration<double>(now - last).count()));
		last = now;
		// Scripted events are due by the frame about to run and by the time it reaches.
		for(const auto &pointer : script.Due(frame, engine.Time() + delta))
			backend.Inject(engine, pointer);
		if(!backend.PumpEvents(engine))
			break;
		engine.Frame(delta);
		backend.Present(engine);
		for(const auto &[at, file] : screenshots)
			if(at == frame && !backend.Screenshot(engine, file))
				failedShot = true;
		if(int signal = QuitSignals::Received()) {
			Log::Plain(std::string("The run ends at frame ") + std::to_string(frame) + " on "
				+ QuitSignals::Describe(signal) + ".");
			break;
		}

		if(options.fast)
			continue;
		nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameBudget));
		now = Clock::now();
		if(nextFrame < now)
			nextFrame = now; // behind: do not try to catch up with a burst
		backend.Wait(std::chrono::duration<double>(nextFrame - now).count());
	}
	engine.Quit();
	if(QuitSignals::Received())
		return QuitSignals::ExitStatus();
	return failedShot ? 1 : 0;
}

} // namespace platform
