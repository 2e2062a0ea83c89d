#pragma once

#include <cstdint>

namespace platform {

class Engine;

// Tells whether the next frame may look different from the last one looked
// at, without building the draw list or walking the UI, so that a frame in
// which nothing changed costs next to nothing.
//
// Two sources: the engine's dirty mark (the scene's shape changed, a tween
// ran, input came), and the draw version, which every field the drawing reads
// raises when it takes a new value (Watched): every object's transform, and
// the drawn fields of sprites, texts, images, canvases, groups, rectangles,
// layouts, buttons and cameras. A field the draw list reads that is not
// watched would be a change no frame shows.
class DrawWatch {
public:
	// True when something may have changed since the last call (and at the
	// first); clears the engine's mark.
	bool Changed(Engine &engine);

private:
	const Engine *watched = nullptr;
	std::uint64_t seenVersion = 0;
};

} // namespace platform
