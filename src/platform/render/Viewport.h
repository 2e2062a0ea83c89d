#pragma once

#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

// Where the 720x1280 reference screen sits in a window of some size in
// pixels: scaled as large as fits, aspect kept, centred, with bars on the
// sides that do not fit (letterbox).
struct Viewport {
	static constexpr float referenceWidth = 720;
	static constexpr float referenceHeight = 1280;

	float scale = 1;
	Vector2 offset;

	static Viewport Fit(float windowWidth, float windowHeight);
	Vector2 ToWindow(Vector2 reference) const { return offset + reference * scale; }
	Vector2 ToReference(Vector2 window) const
	{
		return scale > 0 ? (window - offset) * (1 / scale) : Vector2{};
	}
	Rect ToWindow(Rect reference) const;
};

} // namespace platform
