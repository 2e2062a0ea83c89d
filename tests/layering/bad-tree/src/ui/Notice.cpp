#include "platform/Scene.h"
#include <warfare/Battle.h>
