#pragma once

#include "platform/Math.h"

namespace platform {

// What a widget or map object is told about a press, in reference pixels.
struct PointerEvent {
	int fingerId = 0;
	Vector2 position;
	Vector2 pressPosition;
	Vector2 delta;         // since the previous frame
	bool dragged = false;  // moved further than a tap allows since the press
};

} // namespace platform
