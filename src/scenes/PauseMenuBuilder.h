#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/PauseMenuDesign.h"
#include "core/GameSpeed.h"
#include "ui/PauseMenu.h"

#include "platform/GameObject.h"

#include <optional>

// Makes the pause button on the game screen and the pause menu on a canvas
// over it, from their design, with the controls bound. The options screen
// is set on the menu afterwards, where there is one.
class PauseMenuBuilder {
public:
	static platform::GameObject &BuildButton(platform::GameObject &canvas, const PauseMenuDesign &design,
		const TextCatalog &texts);
	// The scene's pace and the speed control that sits beside the pause
	// button (speedButton); `runSpeed` is a scripted run's --speed.
	static GameSpeed &BuildSpeedControl(platform::GameObject &buttonRoot, std::optional<int> runSpeed);
	static PauseMenu &Build(platform::GameObject &canvas, platform::GameObject &button, const PauseMenuDesign &design,
		const TextCatalog &texts);
};
