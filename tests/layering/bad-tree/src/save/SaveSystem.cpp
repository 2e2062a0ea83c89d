#include "ui/Notice.h"
#include <vector>
