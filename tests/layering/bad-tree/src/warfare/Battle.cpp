// Reaches the engine through the core it declares, and does not declare it.
#include "warfare/Battle.h"
#include "platform/Scene.h"
#include "core/GameManager.h"
