/*
 * Builds the save notice under the given canvas: the layout's objects first, then the component
 * with its time and texts, and last the widget bindings.
 */
#include "scenes/SaveNoticeBuilder.h"

#include "platform/Engine.h"

const WidgetTable<SaveNotice> SaveNoticeBuilder::Widgets = {
	{"panel", &SaveNotice::panel, WidgetNeed::Required},
	{"message", &SaveNotice::label, WidgetNeed::Required},
};

SaveNotice &SaveNoticeBuilder::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &holder = platform::Engine::Current().CreateObject("SaveNotice", &canvas);
	layout.Build(holder, texts);
	auto &notice = holder.AddComponent<SaveNotice>();
	if(auto seconds = layout.Setting("seconds"))
		notice.seconds = *seconds;
	for(const auto &message : SaveNotice::Messages)
		if(const auto *entry = texts.Find(message.key))
			notice.texts[message.key] = *entry;
	Widgets.Bind(notice, holder);
	// Bind sets the panel, so hiding it must come afterwards; an unbound panel is skipped.
	if(notice.panel)
		notice.panel->SetActive(false);
	return notice;
}
