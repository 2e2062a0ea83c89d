#pragma once

#include "i18n/TextCatalog.h"
#include "core/HudInfoManager.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

// Builds the top bar of the game screen from its layout
// (content/ui/top-bar.json) and the fixed texts under a canvas: the
// HudInfoManager on its root with the labels of Labels bound by name, the
// player's flag ("playerFlag" with "playerEmblem"), and the day bar of
// DayBar, which the scene gives to the day clock. The content check walks the
// same two tables.
class TopBar {
public:
	struct Parts {
		HudInfoManager *hud = nullptr;
		platform::Ref<platform::Image> dayBar;
	};

	static const WidgetTable<HudInfoManager> Labels;
	static const WidgetTable<Parts> DayBar;

	static Parts Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
