/*
 * Lets frames run without a window by walking the UI, sleeping between frames and feeding scripted
 * events to Input.
 */
#include "platform/render/NullBackend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/UiTree.h"

#include <chrono>
#include <thread>

namespace platform {

void NullBackend::Present(Engine &engine)
{
	if(!watch.Changed(engine))
		return;
	++builtFrames;
	UiTree::Visit(engine, [](const UiNode &) {});
}

bool NullBackend::Screenshot(Engine &engine, const std::filesystem::path &file)
{
	Log::Warning("No window (headless): screenshot " + file.string() + " of frame "
		+ std::to_string(engine.FrameCount()) + " skipped.");
	// FrameLoop counts false as a failed shot and ends with status 1, unless a signal sets
	// another.
	return false;
}

void NullBackend::Wait(double seconds)
{
	// SecondsToNextFrame gives 0 when the loop is behind, and then there is no sleep.
	if(seconds > 0)
		std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void NullBackend::Inject(Engine &engine, const ScriptedPointer &pointer)
{
	Input &input = engine.Input();
	switch(pointer.action) {
	case ScriptedPointer::Action::Down: input.PointerDown(pointer.id, pointer.position); break;
	case ScriptedPointer::Action::Move: input.PointerMove(pointer.id, pointer.position); break;
	case ScriptedPointer::Action::Up: input.PointerUp(pointer.id, pointer.position); break;
	// A key entry's id and position are not used; it always sends Back.
	case ScriptedPointer::Action::Key: input.KeyDown(Key::Back); break;
	}
}

} // namespace platform
