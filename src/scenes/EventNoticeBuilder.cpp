/*
 * Builds the notice from its layout under a holder object, then ties the built widgets to an
 * EventNotice component on that holder.
 */
#include "scenes/EventNoticeBuilder.h"

#include "platform/Engine.h"

const WidgetTable<EventNotice> EventNoticeBuilder::Widgets = {
	{"panel", &EventNotice::panel, WidgetNeed::Required},
	{"message", &EventNotice::label, WidgetNeed::Required},
};

EventNotice &EventNoticeBuilder::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &holder = canvas.engine().CreateObject("EventNotice", &canvas);
	layout.Build(holder, texts);
	auto &notice = holder.AddComponent<EventNotice>();
	if(auto seconds = layout.Setting("seconds"))
		notice.seconds = *seconds;
	// Binding looks the widgets up under the holder, so the layout must be built first.
	Widgets.Bind(notice, holder);
	if(notice.panel)
		notice.panel->SetActive(false);
	return notice;
}
