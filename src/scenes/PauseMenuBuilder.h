#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/PauseMenuDesign.h"
#include "ui/PauseMenu.h"

#include "platform/GameObject.h"

// Makes the pause button on the game screen and the pause menu on a canvas
// over it, from their design, with the controls bound. The options screen
// is set on the menu afterwards, where there is one.
class PauseMenuBuilder {
public:
	static platform::GameObject &BuildButton(platform::GameObject &canvas, const PauseMenuDesign &design,
		const TextCatalog &texts);
	static PauseMenu &Build(platform::GameObject &canvas, platform::GameObject &button, const PauseMenuDesign &design,
		const TextCatalog &texts);
};
