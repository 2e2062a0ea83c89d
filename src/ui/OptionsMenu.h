#pragma once

#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Object.h"

class MainMenu;

// The options screen: the volume sliders, the language switch and the
// privacy policy on a scroll. The same screen serves the main menu and the
// game scene's pause menu; `scene` says which one it goes back to when its
// scroll has rolled up.
class OptionsMenu : public platform::Component {
public:
	enum class state { menu = 0, gameplay = 1 };

	// Bound to the end of the closing animation.
	void GoBack();

	state scene = state::menu;
	platform::Ref<MainMenu> mainMenu;
	// The pause menu's GoBackToPauseMenuFromOptions, which the pause menu
	// subscribes here; empty where there is no pause menu.
	platform::Hook<OptionsMenu> pauseMenu;
};
