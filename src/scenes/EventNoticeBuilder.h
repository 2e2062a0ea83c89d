#pragma once

#include "events/EventNotice.h"
#include "i18n/TextCatalog.h"
#include "ui/UiLayout.h"

#include "platform/GameObject.h"

// Makes the timed events' notice line, hidden, from its layout
// (ui/event-notice.json) on the game screen's canvas.
class EventNoticeBuilder {
public:
	static EventNotice &Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
