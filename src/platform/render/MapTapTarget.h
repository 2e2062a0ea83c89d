#pragma once

#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Math.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class PointerRouter;

// Makes a world object (a property's picture, an arrow) take taps. Its box is
// `size` world units wide and high around its position plus `offset`, scaled
// with the object; a zero size takes the SpriteRenderer's on the same object.
// When boxes overlap, the one whose centre is nearest the press wins (a
// castle's centre is the castle's, not that of an arrow lying over it); at
// equal distances the higher sorting order, then the one later in the tree. Presses on UI never reach it.
//
// onPress: a finger went down on it. onRelease: that finger lifted, wherever
// it is now (the release goes to the object that took the press). onTap: the
// release was on it too and the finger did not drag. Within one release,
// onRelease comes before onTap. LastEvent() tells where.
//
//     target.onTap.Subscribe<&Property::OnTapped>(this);
class MapTapTarget : public Component {
public:
	// Raised by the pointer router, which alone tells a press from a tap.
	Hook<PointerRouter> onPress;
	Hook<PointerRouter> onRelease;
	Hook<PointerRouter> onTap;

	Vector2 size{0, 0};
	Vector2 offset;

	// The box in world units: centre and full size.
	Vector2 WorldCenter() const;
	Vector2 WorldSize() const;
	bool ContainsWorldPoint(Vector2 point) const;
	int SortingOrder() const;

	const PointerEvent &LastEvent() const { return lastEvent; }

private:
	friend class PointerRouter;
	PointerEvent lastEvent;
};

} // namespace platform
