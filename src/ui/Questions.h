#pragma once

#include "ui/ConfirmationWindow.h"

#include <array>

// The questions the game puts to the player before a step that cannot be
// undone, each the keys of its texts (content/texts/confirm.json). The
// content check looks every one of them up.
struct Questions {
	// "{property}": the main property given up.
	static constexpr ConfirmationWindow::Question GiveUpMainProperty{"confirm.giveUpMain.title", "confirm.giveUpMain",
		"confirm.giveUpMain.yes"};
	// "{day}": the saved game's day.
	static constexpr ConfirmationWindow::Question NewGame{"confirm.newGame.title", "confirm.newGame",
		"confirm.newGame.yes"};
	// A saved game whose day cannot be read.
	static constexpr ConfirmationWindow::Question NewGameOverUnread{"confirm.newGame.title", "confirm.newGameUnread",
		"confirm.newGame.yes"};

	static constexpr std::array All{GiveUpMainProperty, NewGame, NewGameOverUnread};
};
