#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Watched.h"
#include "platform/ui/Rect.h"

namespace platform {

// The rectangle of a UI object, placed in its parent's rectangle (the
// canvas's is the screen, or its safe part; see Canvas). Coordinates are reference
// pixels with y downward; anchors and pivot go from (0, 0) top-left to (1, 1)
// bottom-right.
//
// The anchors mark a point (anchorMin == anchorMax) or a span of the parent;
// the size is the span plus `sizeDelta`; the pivot sits at the anchors'
// point (lerped by the pivot) moved by `anchoredPosition`. The object's
// localScale scales the rectangle about its pivot, for this object and
// everything below it, so scale and punch-scale tweens work on widgets.
// An object under a canvas without a RectTransform fills its parent.
class RectTransform : public Component {
public:
	Watched<Vector2> anchorMin{Vector2{0.5f, 0.5f}};
	Watched<Vector2> anchorMax{Vector2{0.5f, 0.5f}};
	Watched<Vector2> pivot{Vector2{0.5f, 0.5f}};
	Watched<Vector2> anchoredPosition;
	Watched<Vector2> sizeDelta{Vector2{100, 100}};
	// Covers the whole screen, whatever its canvas keeps clear of (a phone's
	// notch and gesture bar), while its siblings stay in the safe part: for
	// a shade behind a window. Set as the widget is built.
	Watched<bool> fillsScreen;

	// Fills the parent's rectangle exactly.
	void Stretch();
	// Shorthand: anchored at one point of the parent, with a size.
	void Place(Vector2 anchor, Vector2 position, Vector2 size);

	// This rectangle inside a given parent rectangle, before this object's
	// own scale; `scale` is the product of the parents' scales, which
	// stretches the pixel sizes and offsets given here.
	Rect RectIn(Rect parent, float scale = 1) const;
	// Where this rectangle is on the reference screen now, through every parent.
	Rect ScreenRect() const;
	bool ContainsScreenPoint(Vector2 point) const { return ScreenRect().Contains(point); }

	// The on-screen rectangle of `object` given its parent's, scale included:
	// what drawing and hit testing use. `scale` comes in as the parents'
	// product and goes out multiplied by this object's.
	static Rect Resolve(const GameObject &object, Rect parent, float &scale);
	// The whole screen in reference pixels: (0, 0, 720, 1280) on the
	// reference screen, taller or wider as the window is.
	static Rect ReferenceScreen();
};

} // namespace platform
