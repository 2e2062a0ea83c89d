#pragma once

#include "platform/input/InputScript.h"

#include <filesystem>

namespace platform {

class Engine;

// What the frame loop drives around each engine frame: a real window or
// nothing at all (headless). Game code never sees which, because input
// reaches it through Input in reference pixels either way.
class Backend {
public:
	virtual ~Backend() = default;

	// Hands the events that arrived since the last frame to the engine's
	// input; false once the player closed the window.
	virtual bool PumpEvents(Engine &engine) = 0;
	// Shows the frame; may skip the work when nothing changed.
	virtual void Present(Engine &engine) = 0;
	// Whether the last frame shown drew every picture whole, none from a
	// stand-in while its tiles are made.
	virtual bool ShowsEverythingWhole() const { return true; }
	// Writes what the window shows as a PNG; false (logged) when it cannot.
	virtual bool Screenshot(Engine &engine, const std::filesystem::path &file) = 0;
	// Sleeps until `seconds` from now, or less when input arrives.
	virtual void Wait(double seconds) = 0;
	// A scripted event, handed to the backend so that it travels the same
	// road as a real one; it reaches Input at the next PumpEvents.
	virtual void Inject(Engine &engine, const ScriptedPointer &pointer) = 0;
};

} // namespace platform
