/*
 * Slides a section's rectangle between nativePos and a place one slide distance to the side,
 * telling the panel switcher first and the OnShow or OnHide hook once the slide has begun, not
 * ended.
 */
#include "ui/Section.h"

#include "ui/SectionManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Viewport.h"

#include <algorithm>

float Section::SlideDistance()
{
	return std::max(platform::Viewport::referenceWidth, platform::Viewport::Current().size.x);
}

void Section::Start()
{
	TakeRect();
}

void Section::show(std::int32_t bias, float duration)
{
	if(panelSwitcher)
		panelSwitcher->ActiveButton();
	if(!rect)
		TakeRect();
	// A bias of 0 changes only the panel switcher: no slide, no OnShow.
	if(bias == 0)
		return;
	// With nativePos 720, a distance of 720 and bias +1, x runs from 1440 to 720.
	Slide(nativePos + static_cast<float>(bias) * SlideDistance(), nativePos, duration);
	OnShow();
}

void Section::hide(std::int32_t bias, float duration)
{
	if(panelSwitcher)
		panelSwitcher->DisableButton();
	if(!rect)
		TakeRect();
	if(bias == 0)
		return;
	// Only the sign of the bias counts here, whereas show multiplies by its size.
	float side = bias > 0 ? 1.0f : -1.0f;
	Slide(nativePos, nativePos + side * SlideDistance(), duration);
	OnHide();
}

void Section::SelectThis()
{
	auto *manager = engine().FindObjectOfType<SectionManager>();
	if(!manager) {
		platform::Log::Warning("The section '" + gameObject().Name() + "' found no section manager.");
		return;
	}
	if(auto index = manager->IndexOf(*this))
		manager->SelectSection(*index);
}

void Section::TakeRect()
{
	rect = gameObject().GetComponent<platform::RectTransform>();
	if(!rect)
		rect = &gameObject().AddComponent<platform::RectTransform>();
}

void Section::Slide(float from, float to, float duration)
{
	// Stopped before x is set, or the old tween would overwrite even an immediate placement.
	slide.Kill();
	auto *moved = rect.Get();
	if(!moved)
		return;
	moved->anchoredPosition.Set(&platform::Vector2::x, from);
	if(duration <= 0) {
		moved->anchoredPosition.Set(&platform::Vector2::x, to);
		return;
	}
	platform::Ref<platform::RectTransform> target(moved);
	slide = engine().Tweens().Float(*moved, from, to, duration, platform::Ease::OutQuad, [target](float x) {
		if(target)
			target->anchoredPosition.Set(&platform::Vector2::x, x);
	});
}
