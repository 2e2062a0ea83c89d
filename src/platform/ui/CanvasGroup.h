#pragma once

#include "platform/Component.h"
#include "platform/Watched.h"

namespace platform {

// A group of widgets: its object and everything below it.
// - `alpha` multiplies the alpha of every graphic in the group (nested groups
//   multiply together), so a whole window fades with one tween.
// - `interactable` false makes every button and slider in the group ignore
//   presses (they still catch them, so nothing under them reacts).
// - `blocksRaycasts` false lets presses pass through the group's graphics as
//   if they were not there; true (the default) lets them catch presses, so a
//   window with a background image blocks the widgets and the map under it.
class CanvasGroup : public Component {
public:
	Watched<float> alpha{1};
	Watched<bool> interactable{true};
	bool blocksRaycasts = true; // not drawn
};

} // namespace platform
