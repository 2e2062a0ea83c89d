#include "scenes/EventNoticeBuilder.h"

#include "platform/Engine.h"

EventNotice &EventNoticeBuilder::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &holder = canvas.engine().CreateObject("EventNotice", &canvas);
	layout.Build(holder, texts);
	auto &notice = holder.AddComponent<EventNotice>();
	if(auto seconds = layout.Setting("seconds"))
		notice.seconds = *seconds;
	notice.label = UiLayout::FindWidget<platform::Text>(holder, "message");
	notice.panel = UiLayout::Find(holder, "panel");
	if(notice.panel)
		notice.panel->SetActive(false);
	return notice;
}
