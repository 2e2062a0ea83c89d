#pragma once

#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"

// The base of a main panel: fades the UI group on its object in or out and
// prepares or releases the panel's content. A panel kind fills its content
// in PrepareContent. The group is added to the object when it has none.
//
// A new fade stops the one still running, so hiding and showing a panel in
// the same frame ends with the panel shown.
class AMainPanel : public platform::Component {
public:
	virtual void HidePanel(float duration);
	virtual void ShowPanel(float duration);
	virtual void PrepareContent() = 0;
	virtual void UnprepareContent() {}

	platform::CanvasGroup &Group();

private:
	void FadeTo(float alpha, float duration);

	platform::TweenHandle fade;
};
