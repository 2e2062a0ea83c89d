/*
 * Passes the end of the closing animation on to the main menu, if one is set.
 */
#include "ui/CreditsMenu.h"

#include "ui/MainMenu.h"

void CreditsMenu::GoBack()
{
	if(mainMenu)
		mainMenu->GoBackToMenuFromCredits();
}
