#pragma once

#include "ui/UiLayout.h"
#include "ui/UiStates.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

// A button as the shipped layouts make the upgrade and give-up buttons: with
// a group to fade and a "disabled" state at the faded alpha.
inline platform::Button *FadingButton(platform::GameObject &parent, const char *name)
{
	auto &object = parent.engine().CreateObject(name, &parent);
	object.AddComponent<platform::CanvasGroup>();
	UiLayout::State disabled;
	disabled.name = "disabled";
	disabled.alpha = 0.45f;
	object.AddComponent<UiStates>().states = {disabled};
	return &object.AddComponent<platform::Button>();
}
