#pragma once

#include "platform/Component.h"
#include "platform/Watched.h"
#include "platform/ui/Rect.h"

namespace platform {

// The root of a screen-space UI: its object and everything below it are
// widgets on the screen (Viewport: 720 reference pixels wide in portrait,
// 1280 high in landscape, and as long as the window allows on the other
// side), drawn over the world. A canvas that keeps to the safe area lays its
// widgets out in the part of the screen the system leaves uncovered. Canvases
// draw in increasing `sortingOrder` (creation order among equals); within a
// canvas, later siblings draw over earlier ones and children over parents.
// Presses go to the topmost widget in that same order.
class Canvas : public Component {
public:
	Watched<int> sortingOrder;
	Watched<bool> keepToSafeArea;

	// The rectangle the canvas's widgets are placed in.
	Rect Area() const;
};

} // namespace platform
