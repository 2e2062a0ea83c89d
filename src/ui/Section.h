#pragma once

#include "ui/PanelSwitcher.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

// One page of the game screen's strip of sections. The shown section rests
// with its rectangle's anchored x at nativePos; a hidden one rests a slide
// to one side: the screen's width, 720 reference units on a portrait
// screen, so that on a wider one the hidden pages are off it as well. show and hide slide it and tell it,
// and the section manager asks it to prepare or release its content when
// it becomes or stops being the current one.
//
// A new slide stops the one still running on the same section, so a
// section chosen again mid-slide turns round instead of being pulled both
// ways.
class Section : public platform::Component {
public:
	static float SlideDistance();
	static constexpr float SlideTime = 0.25f;

	void Start() override;

	void show(std::int32_t bias, float duration);
	void hide(std::int32_t bias, float duration);

	virtual void OnShow() {}
	virtual void OnHide() {}
	virtual void PrepareContent() {}
	virtual void UnprepareContent() {}

	// Bound to the section's tab button: makes this section the current one.
	void SelectThis();

	platform::RectTransform *Rect() const { return rect.Get(); }

	float nativePos = 720;
	platform::Ref<PanelSwitcher> panelSwitcher;

protected:
	void TakeRect();

	platform::Ref<platform::RectTransform> rect;

private:
	void Slide(float from, float to, float duration);

	platform::TweenHandle slide;
};
