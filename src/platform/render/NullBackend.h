#pragma once

#include "platform/render/Backend.h"

namespace platform {

// No window: frames run, nothing is drawn, scripted events go straight into
// Input. What --headless and the tests use.
class NullBackend : public Backend {
public:
	bool PumpEvents(Engine &) override { return true; }
	void Present(Engine &) override {}
	bool Screenshot(Engine &engine, const std::filesystem::path &file) override;
	void Wait(double seconds) override;
	void Inject(Engine &engine, const ScriptedPointer &pointer) override;
};

} // namespace platform
