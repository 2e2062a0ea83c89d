#pragma once

#include "platform/Component.h"

// Marks a bar of the interface laid over the map (the top bar, the tab bar,
// the troop-editing bar): its rectangle hides the map under it, so views
// that must show a map point are framed in the part the bars leave free
// (MapView). A bar slid off the screen with its section hides nothing.
class MapCover : public platform::Component {};
