#pragma once

#include "i18n/TextCatalog.h"
#include "save/SaveNotice.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

// Makes the save notice, hidden, from its layout (ui/save-notice.json) as
// the last child of the game screen's canvas. Its widgets are those of
// Widgets, which the content check walks too.
class SaveNoticeBuilder {
public:
	static const WidgetTable<SaveNotice> Widgets;
	static SaveNotice &Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
