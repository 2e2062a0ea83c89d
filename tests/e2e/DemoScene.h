#pragma once

#include "platform/Engine.h"

// A test scene that shows every widget and takes every kind of input, for the
// end-to-end tests and for looking at the drawing by eye. Not a game screen.
// Where things are (reference pixels) is listed in DemoScene.cpp, because
// the tests probe those points.
namespace DemoScene {

inline constexpr const char *Name = "Demo";
void Build(platform::Engine &engine);

} // namespace DemoScene
