#pragma once

#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class Image;
class RectTransform;

// A horizontal slider from 0 (left) to 1 (right) over its own rectangle. A
// press on it jumps the value under the finger and a drag follows the finger;
// each change raises `onValueChanged` (read Value() in the handler). It shows
// its value through an optional fill image (fill fraction) and an optional
// handle, whose anchors it moves along the track.
//
//     slider.onValueChanged.Subscribe<&VolumeSlider::OnChanged>(this);
class Slider : public PointerTarget {
public:
	Hook<Slider> onValueChanged;
	Ref<Image> fill;
	Ref<RectTransform> handle;

	float Value() const { return value; }
	// Clamped to 0..1; raises onValueChanged only when the value changes.
	void SetValue(float newValue);
	// Sets the value without raising onValueChanged (loading a setting).
	void SetValueWithoutNotify(float newValue);

	void Start() override;
	void OnPointerDown(const PointerEvent &event) override;
	void OnDrag(const PointerEvent &event) override;

private:
	void SetFromScreenX(float x);
	void ShowValue();

	float value = 0;
};

} // namespace platform
