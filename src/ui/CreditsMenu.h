#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

class MainMenu;

// The credits screen: who made the game, and the libraries and the font it
// is built with, with their licences, on a scroll of the main menu.
class CreditsMenu : public platform::Component {
public:
	// Bound to the end of the closing animation.
	void GoBack();

	platform::Ref<MainMenu> mainMenu;
};
