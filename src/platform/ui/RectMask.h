#pragma once

#include "platform/Component.h"

namespace platform {

// Clips its object and everything below it to its rectangle: nothing outside
// is drawn, and nothing outside takes a press. A scrolling list's viewport
// carries one, so rows scrolled out of it neither show nor catch fingers.
class RectMask : public Component {};

} // namespace platform
