#include "platform/sdl/Window.h"
#include "ui/Notice.h"
