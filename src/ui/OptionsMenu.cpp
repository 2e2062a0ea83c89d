/*
 * Sends the end of the options scroll to the menu that `scene` names, or nowhere when that menu is
 * not set.
 */
#include "ui/OptionsMenu.h"

#include "ui/MainMenu.h"

void OptionsMenu::GoBack()
{
	if(scene == state::gameplay && !pauseMenu.Empty())
		pauseMenu.Raise();
	else if(scene == state::menu && mainMenu)
		mainMenu->GoBackToMenuFromOptions();
}
