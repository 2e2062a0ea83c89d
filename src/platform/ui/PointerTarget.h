#pragma once

#include "platform/Component.h"
#include "platform/Watched.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

// A widget that takes presses: Button, Slider, or a game component that
// needs the raw press (a swipe area). The press goes to the first
// PointerTarget at or above the topmost graphic under the finger; from then
// on that target alone gets the finger's drags and release, even when the
// finger leaves it. OnClick follows a release on the same target without a
// drag. A target that is not interactable (itself, or through a CanvasGroup)
// still swallows the press but is told nothing.
class PointerTarget : public Component {
public:
	Watched<bool> interactable{true};

	// Interactable here and in every enclosing group.
	bool IsInteractable() const;

	virtual void OnPointerDown(const PointerEvent &) {}
	virtual void OnDrag(const PointerEvent &) {}
	virtual void OnPointerUp(const PointerEvent &) {}
	virtual void OnClick(const PointerEvent &) {}
};

} // namespace platform
