#pragma once

#include "ui/Section.h"

// The map view's section: an open page through which the map is seen and
// touched. It has no content to prepare.
class MapPanel : public Section {};
