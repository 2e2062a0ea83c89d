#pragma once

#include "events/EventNotice.h"
#include "i18n/TextCatalog.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

// Makes the timed events' notice line, hidden, from its layout
// (ui/event-notice.json) on the game screen's canvas. Its widgets are
// those of Widgets, which the content check walks too.
class EventNoticeBuilder {
public:
	static const WidgetTable<EventNotice> Widgets;
	static EventNotice &Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
