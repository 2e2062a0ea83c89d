/*
 * Sets one of two sprites on the button's image, which is looked up at first use and then kept, so
 * no Start has to run before.
 */
#include "ui/PanelSwitcher.h"

#include "platform/GameObject.h"

void PanelSwitcher::ActiveButton()
{
	if(auto *picture = Picture())
		picture->picture = enabledSprite;
}

void PanelSwitcher::DisableButton()
{
	if(auto *picture = Picture())
		picture->picture = disabledSprite;
}

platform::Image *PanelSwitcher::Picture()
{
	if(!image)
		image = gameObject().GetComponent<platform::Image>();
	return image.Get();
}
