#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Watched.h"

#include <string>

namespace platform {

// A picture drawn in the world at its object's position, through the camera.
// `sprite` names a picture of assets/ (an SVG or PNG path relative to it);
// `size` is its size in world units at scale 1; `color` tints and fades it.
// Higher sorting orders draw over lower ones.
class SpriteRenderer : public Component {
public:
	Watched<std::string> sprite;
	Watched<Vector2> size{Vector2{1, 1}};
	Watched<Color> color;
	Watched<int> sortingOrder;
};

} // namespace platform
