// Reaches the engine through the core it declares.
#include "warfare/Battle.h"
#include "platform/Scene.h"
#include "core/GameManager.h"
