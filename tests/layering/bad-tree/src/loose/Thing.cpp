#include "platform/Scene.h"
