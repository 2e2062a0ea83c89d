#pragma once

#include "platform/Hook.h"
#include "platform/Math.h"
#include "platform/Watched.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class Graphic;

// A button: a tap on it (press and release on it without a drag) raises
// `onClick`. While pressed, and while not interactable, it tints its target
// graphic (the Image on its object unless set) with the matching colour;
// otherwise the graphic keeps the colour it was given.
//
//     button.onClick.Subscribe<&PauseMenu::Resume>(this);
class Button : public PointerTarget {
public:
	Hook<Button> onClick;

	Watched<Graphic *> targetGraphic{nullptr};
	Watched<Color> pressedColor{Color{0.78f, 0.78f, 0.78f, 1}};
	Watched<Color> disabledColor{Color{0.78f, 0.78f, 0.78f, 0.5f}};

	bool Pressed() const { return pressed; }
	// The tint the drawing multiplies into the target graphic's colour.
	Color CurrentTint() const;

	void OnPointerDown(const PointerEvent &) override;
	void OnPointerUp(const PointerEvent &) override;
	void OnClick(const PointerEvent &) override;

private:
	Watched<bool> pressed;
};

} // namespace platform
