#include "platform/Scene.h"
#include "core/GameManager.h"
