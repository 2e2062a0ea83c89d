/*
 * Turns presses and drags into a value from 0 to 1, then shows it on the fill and the handle;
 * pointer input goes through SetValue, so it clamps and notifies as code does.
 */
#include "platform/ui/Slider.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

void Slider::SetValue(float newValue)
{
	// Clamped before the comparison, so dragging on past the right end at value 1 raises nothing.
	newValue = std::clamp(newValue, 0.0f, 1.0f);
	if(newValue == value)
		return;
	value = newValue;
	ShowValue();
	onValueChanged.Raise();
}

void Slider::SetValueWithoutNotify(float newValue)
{
	value = std::clamp(newValue, 0.0f, 1.0f);
	ShowValue();
}

void Slider::Start()
{
	ShowValue();
}

void Slider::OnPointerDown(const PointerEvent &event)
{
	SetFromScreenX(event.position.x);
}

void Slider::OnDrag(const PointerEvent &event)
{
	SetFromScreenX(event.position.x);
}

void Slider::SetFromScreenX(float x)
{
	auto *track = gameObject().GetComponent<RectTransform>();
	if(!track)
		return;
	Rect rect = track->ScreenRect();
	if(rect.width <= 0)
		return;
	// A track at x 100, 200 wide, pressed at 150 gives 0.25.
	SetValue((x - rect.x) / rect.width);
}

void Slider::ShowValue()
{
	if(fill)
		fill->SetFillAmount(value);
	if(handle) {
		handle->anchorMin.Set(&Vector2::x, value);
		handle->anchorMax.Set(&Vector2::x, value);
	}
}

} // namespace platform
