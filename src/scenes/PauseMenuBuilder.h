#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/PauseMenuDesign.h"
#include "core/GameSpeed.h"
#include "ui/GameSpeedButton.h"
#include "ui/PauseMenu.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

#include <optional>

// Makes the pause button on the game screen and the pause menu on a canvas
// over it, from their design, with the controls of the three tables bound
// (the pause button's and the speed control's on the button's layout, the
// menu's on the menu's), which the content check walks too. The options
// screen is set on the menu afterwards, where there is one.
class PauseMenuBuilder {
public:
	static constexpr const char *SpeedButton = "speedButton";
	static const WidgetTable<PauseMenu> ButtonWidgets;
	static const WidgetTable<GameSpeedButton> SpeedWidgets;
	static const WidgetTable<PauseMenu> MenuWidgets;

	static platform::GameObject &BuildButton(platform::GameObject &canvas, const PauseMenuDesign &design,
		const TextCatalog &texts);
	// The scene's pace and the speed control that sits beside the pause
	// button (speedButton); `runSpeed` is a scripted run's --speed.
	static GameSpeed &BuildSpeedControl(platform::GameObject &buttonRoot, std::optional<int> runSpeed);
	static PauseMenu &Build(platform::GameObject &canvas, platform::GameObject &button, const PauseMenuDesign &design,
		const TextCatalog &texts);
};
