#pragma once

#include "platform/Math.h"
#include "platform/render/DrawCommand.h"

#include <vector>

namespace platform {

class Engine;

// Everything one frame shows, back to front: the main camera's background,
// the world (sprites and world texts by sorting order, then tree order),
// then the canvases (see UiTree). Built the same way with or without a window.
struct DrawList {
	Color background{0, 0, 0, 1};
	std::vector<DrawCommand> commands;

	static DrawList Build(const Engine &engine);

	friend bool operator==(const DrawList &, const DrawList &) = default;
};

} // namespace platform
