#include "platform/Scene.h"
#include "core/GameManager.h"
// The engine's core never picks its window.
#include "platform/sdl/Window.h"
