#pragma once

#include "scenes/GameContent.h"
#include "ui/OptionsMenu.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"

// Builds the options screen (content/ui/options.json) under a parent: the
// scroll with the layout's clips "MenuOpções_OpenScroll" and
// "MenuOpções_CloseScroll" as states of the screen's animation player (the
// close state's action "GoBack" calls OptionsMenu's GoBack), the three volume sliders with their mute buttons, the language
// switch and the privacy policy. The screen starts hidden. The caller binds
// the back button (to the closing animation) and, in the main menu, the
// language switch; the game scene's screen has no language row (the rows
// below close up and the scroll is shorter), since the game's own texts
// follow a switch only when a scene starts.
class OptionsScreenBuilder {
public:
	static constexpr const char *Layout = "options.json";
	static constexpr const char *OpenState = "MenuOpções_OpenScroll";
	static constexpr const char *CloseState = "MenuOpções_CloseScroll";

	struct Screen {
		OptionsMenu *menu = nullptr;
		platform::CanvasGroup *group = nullptr;
		platform::AnimationPlayer *player = nullptr;
		platform::Button *backButton = nullptr;
		platform::Toggle *language = nullptr; // none in the game scene
	};

	static Screen Build(platform::GameObject &parent, const GameContent &content, OptionsMenu::state scene);
};
