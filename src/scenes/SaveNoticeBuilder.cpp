/*
 * Builds the layout under a new holder object, then hands the SaveNotice component its duration,
 * texts, label and panel.
 */
#include "scenes/SaveNoticeBuilder.h"

#include "platform/Engine.h"

SaveNotice &SaveNoticeBuilder::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &holder = platform::Engine::Current().CreateObject("SaveNotice", &canvas);
	layout.Build(holder, texts);
	auto &notice = holder.AddComponent<SaveNotice>();
	// Without this setting the component keeps its own default.
	if(auto seconds = layout.Setting("seconds"))
		notice.seconds = *seconds;
	// Messages without a catalog entry are skipped.
	for(const auto &message : SaveNotice::Messages)
		if(const auto *entry = texts.Find(message.key))
			notice.texts[message.key] = *entry;
	if(auto *message = UiLayout::Find(holder, "message"))
		notice.label = message->GetComponent<platform::Text>();
	// Hides the panel only, not its holder.
	notice.panel = UiLayout::Find(holder, "panel");
	if(notice.panel)
		notice.panel->SetActive(false);
	return notice;
}
