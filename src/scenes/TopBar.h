#pragma once

#include "i18n/TextCatalog.h"
#include "core/HudInfoManager.h"
#include "ui/KingdomFlag.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

// Builds the top bar of the game screen from its layout
// (content/ui/top-bar.json) and the fixed texts under a canvas: the
// HudInfoManager on its root with the labels of Labels bound by name, the
// player's flag of FlagWidgets, and the day bar of DayBar, which the scene
// gives to the day clock. The content check walks the same three tables.
class TopBar {
public:
	struct Parts {
		HudInfoManager *hud = nullptr;
		platform::Ref<platform::Image> dayBar;
	};

	static const WidgetTable<HudInfoManager> Labels;
	static const WidgetTable<Parts> DayBar;
	// The player's flag beside the day.
	static const WidgetTable<KingdomFlag> FlagWidgets;

	static Parts Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
