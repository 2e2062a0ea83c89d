/*
 * Fills one row of the event list from a KEvent. SetInformation keeps the event, writes its texts
 * in the current language, then hides the slots and shows again those its effects name, with
 * FigureText giving each its signed figure. A null event is stored, but the row's widgets stay as
 * they were.
 */
#include "ui/EventBox.h"

#include "ui/EventPanel.h"

#include "i18n/TranslationManager.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

void EventBox::SetInformation(std::shared_ptr<KEvent> event, EventPanel *listPanel)
{
	_event = std::move(event);
	panel = listPanel;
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
	if(auto *label = daysCaption.Get()) {
		const auto &word = info.remainingDays == 1 ? dayWord : daysWord;
		label->text = portuguese ? word.portuguese : word.english;
	}

	// Without this, a row filled a second time would still show the former event's figures.
	for(auto &slot : slots)
		if(slot.object)
			slot.object->SetActive(false);
	float x = 0;
	for(const auto &effect : _event->EffectList()) {
		auto &slot = slots[static_cast<std::size_t>(effect.figure)];
		if(!slot.object)
			continue;
		slot.object->SetActive(true);
		if(auto *rect = slot.object->GetComponent<platform::RectTransform>()) {
			// Only x changes; y stays as laid out. Slots 80 wide with a gap of 16 stand at 0, 96
			// and 192.
			rect->anchoredPosition = {x, rect->anchoredPosition->y};
			x += rect->sizeDelta->x + slotGap;
		}
		if(auto *figure = slot.figure.Get()) {
			figure->text = FigureText(effect);
			figure->color = effect.amount > 0 ? gainColor : lossColor;
		}
	}
}

std::string EventBox::FigureText(const KEvent::Effect &effect)
{
	// Widened to 64 bits before negating, since the lowest 32-bit value has no positive
	// counterpart in 32 bits.
	auto magnitude = std::to_string(effect.amount < 0 ? -static_cast<std::int64_t>(effect.amount) : effect.amount);
	return (effect.amount < 0 ? "\u2212" : "+") + magnitude + (effect.percent ? "%" : "");
}
