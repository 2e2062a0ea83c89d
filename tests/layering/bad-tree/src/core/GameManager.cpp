#include "core/GameManager.h"
  #  include "warfare/Battle.h"
