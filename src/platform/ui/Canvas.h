#pragma once

#include "platform/Component.h"

namespace platform {

// The root of a screen-space UI: its object and everything below it are
// widgets on the 720x1280 reference screen, drawn over the world. Canvases
// draw in increasing `sortingOrder` (creation order among equals); within a
// canvas, later siblings draw over earlier ones and children over parents.
// Presses go to the topmost widget in that same order.
class Canvas : public Component {
public:
	int sortingOrder = 0;
};

} // namespace platform
