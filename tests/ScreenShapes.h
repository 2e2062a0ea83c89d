#pragma once

#include "platform/render/Viewport.h"

// The window shapes a player holds, each screen test's set: the reference
// phone, a tall phone with a notch and a home bar, and a phone turned.
struct ScreenShape {
	const char *name;
	float width, height;
	platform::Insets safeArea;
};
inline const ScreenShape ScreenShapes[] = {{"720x1280", 720, 1280, {}}, {"1080x2400", 1080, 2400, {0, 120, 0, 60}},
	{"1280x720", 1280, 720, {}}};
