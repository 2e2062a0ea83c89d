/*
 * Compares the engine and draw version with those of the last call, then stores them for the next.
 */
#include "platform/render/DrawWatch.h"

#include "platform/DrawVersion.h"
#include "platform/Engine.h"

namespace platform {

bool DrawWatch::Changed(Engine &engine)
{
	bool changed = watched != &engine || engine.SceneChanged() || seenVersion != DrawVersion::Current();
	watched = &engine;
	seenVersion = DrawVersion::Current();
	engine.ClearSceneChanged();
	return changed;
}

} // namespace platform
