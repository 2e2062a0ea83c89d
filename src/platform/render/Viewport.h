#pragma once

#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

// How far the parts of the screen that the system covers (a notch, rounded
// corners, a gesture bar) reach in from each edge, in reference pixels.
struct Insets {
	float left = 0, top = 0, right = 0, bottom = 0;
	friend bool operator==(const Insets &, const Insets &) = default;
};

// The game's screen in a window of some size in pixels, measured in
// reference pixels: the 720x1280 reference screen always fits whole (720
// wide in a portrait window, 1280 high in a landscape one) and the screen
// reaches along the other side as far as the window does, so there are no
// bars: a tall phone gets a taller screen, a landscape window a wider one.
//
// The window backend makes the current one whenever the window changes;
// without a window the current screen is the reference one.
struct Viewport {
	static constexpr float referenceWidth = 720;
	static constexpr float referenceHeight = 1280;

	float scale = 1;                             // window pixels per reference pixel
	Vector2 size{referenceWidth, referenceHeight}; // the screen in reference pixels
	Insets safeArea;

	// `safeArea` is in window pixels.
	static Viewport Fit(float windowWidth, float windowHeight, Insets safeArea = {});
	Vector2 ToWindow(Vector2 reference) const { return reference * scale; }
	Vector2 ToReference(Vector2 window) const { return scale > 0 ? window * (1 / scale) : Vector2{}; }
	Rect ToWindow(Rect reference) const;
	// The whole screen, and the part of it outside the insets.
	Rect Screen() const { return {0, 0, size.x, size.y}; }
	Rect SafeScreen() const;

	static const Viewport &Current();
	static void SetCurrent(const Viewport &viewport);
};

} // namespace platform
