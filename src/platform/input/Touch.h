#pragma once

#include "platform/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, which counts as the first finger) as seen in one
// frame. Positions are in reference pixels of the screen (Viewport), y down,
// whatever the window's real size.
struct Touch {
	int fingerId = 0;
	Vector2 position;
	Vector2 deltaPosition; // movement since the previous frame
	TouchPhase phase = TouchPhase::Began;
};

} // namespace platform
