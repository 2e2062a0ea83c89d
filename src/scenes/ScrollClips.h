#pragma once

#include "ui/UiLayout.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"

#include <string>

// The two states of a parchment scroll screen (options, credits): opening
// unrolls the sheet from the top rod down to its full height with the bottom
// rod riding on its edge; closing rolls it up again and then calls the
// action "GoBack", which the screen binds to its way back. The widgets are
// the layout's "sheet" (which clips what is on it) and "bottomRod"; the
// times are its settings "unrollSeconds" and "rollUpSeconds".
class ScrollClips {
public:
	static void Install(platform::AnimationPlayer &player, platform::GameObject &screen, const UiLayout &layout,
		const std::string &openState, const std::string &closeState);
};
