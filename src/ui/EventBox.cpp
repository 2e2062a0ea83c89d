/*
 * Fills a row from the event's state at that moment, with the Portuguese texts or, for any other
 * language, the English ones. A label that isn't set is skipped.
 */
#include "ui/EventBox.h"

#include "ui/EventPanel.h"

#include "i18n/TranslationManager.h"

#include <string>

void EventBox::SetInformation(std::shared_ptr<KEvent> event, EventPanel *listPanel)
{
	_event = std::move(event);
	panel = listPanel;
	// A null event still replaces the stored one, but the labels keep their earlier text.
	if(!_event)
		return;
	EventInfo info = _event->GetInfo();
	const bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	if(auto *label = title.Get())
		label->text = portuguese ? info.portugueseExhibitionName : info.englishExhibitionName;
	if(auto *label = description.Get())
		label->text = portuguese ? info.portugueseDescription : info.englishDescription;
	if(auto *label = remainingDays.Get())
		label->text = std::to_string(info.remainingDays);
}
