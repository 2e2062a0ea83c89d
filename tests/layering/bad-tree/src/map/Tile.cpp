// Declares each library it includes.
#include "core/GameManager.h"
#include "platform/Scene.h"
