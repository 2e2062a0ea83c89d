// Declared, and still never allowed.
#include "core/GameManager.h"
