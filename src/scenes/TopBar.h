#pragma once

#include "i18n/TextCatalog.h"
#include "ui/UiLayout.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

class HudInfoManager;

// Builds the top bar of the game screen from its layout
// (content/ui/top-bar.json) and the fixed texts under a canvas: the
// HudInfoManager on its root with every label bound by name ("currentDate",
// "currentHappiness", "currentPopulation", "currentRiq", "nextRiq",
// "currentCon", "nextCon", "currentAli", "nextAli"), and the day bar
// ("passedTime"), which the scene gives to the day clock.
class TopBar {
public:
	struct Parts {
		HudInfoManager *hud = nullptr;
		platform::Image *dayBar = nullptr;
	};

	static Parts Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
