#pragma once

#include "platform/render/Backend.h"
#include "platform/render/DrawWatch.h"

#include <cstdint>

namespace platform {

// No window: frames run, nothing is drawn, scripted events go straight into
// Input. What --headless uses. Present still walks the UI as drawing would,
// so vertical layouts place their rows at the same moment as with a window
// and game code sees the same rectangles either way; like the window, it
// skips the walk when nothing changed (DrawWatch).
class NullBackend : public Backend {
public:
	bool PumpEvents(Engine &) override { return true; }
	void Present(Engine &engine) override;
	bool Screenshot(Engine &engine, const std::filesystem::path &file) override;
	void Wait(double seconds) override;
	void Inject(Engine &engine, const ScriptedPointer &pointer) override;

	// How many frames walked the UI (the others had not changed).
	std::uint64_t BuiltFrames() const { return builtFrames; }

private:
	DrawWatch watch;
	std::uint64_t builtFrames = 0;
};

} // namespace platform
