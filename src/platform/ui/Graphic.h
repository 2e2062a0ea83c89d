#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Watched.h"

namespace platform {

// What UI images and texts share: a colour (tint and alpha) and whether the
// graphic catches presses. A press that lands on a graphic with
// `raycastTarget` goes to the first pointer target at or above it and never
// reaches what lies under it (other widgets, the map).
class Graphic : public Component {
public:
	Watched<Color> color;
	bool raycastTarget = true;
};

} // namespace platform
