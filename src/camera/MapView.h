#pragma once

#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace platform {
class Camera;
class Engine;
}

// The part of the screen where the map can be seen: the screen less the bars
// laid over it from the top and from the bottom (MapCover), measured from
// their rectangles as they stand now, so it follows however the bars are laid
// out on a tall, a short or a landscape screen. In reference pixels, y down.
class MapView {
public:
	static platform::Rect Visible(const platform::Engine &engine);

	// Where the camera must stand, at its present zoom, for the world point
	// to show at the screen point.
	static platform::Vector2 CameraPositionShowing(const platform::Camera &camera, platform::Vector2 world,
		platform::Vector2 screen);
};
