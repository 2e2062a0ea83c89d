/*
 * Turns press state into a tint, the disabled colour winning over the pressed one, and passes
 * clicks on to the `onClick` subscribers.
 */
#include "platform/ui/Button.h"

namespace platform {

Color Button::CurrentTint() const
{
	if(!IsInteractable())
		return disabledColor;
	if(pressed)
		return pressedColor;
	return {};
}

void Button::OnPointerDown(const PointerEvent &)
{
	pressed = true;
}

void Button::OnPointerUp(const PointerEvent &)
{
	pressed = false;
}

void Button::OnClick(const PointerEvent &)
{
	onClick.Raise();
}

} // namespace platform
