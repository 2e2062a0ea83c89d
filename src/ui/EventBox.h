#pragma once

#include "events/KEvent.h"
#include "i18n/TextCatalog.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

class EventPanel;

// A row of the list of running events: the event's title, description and
// the day ends it still has ("1 dia", "3 dias"), in the language current
// when the row was made, and what it does at each day end in figures beside
// their icons ("+60" by the food, "−10%" by the gold).
//
// The figures take the row's effect slots, one per figure the event can move
// (gold, building, food, population, happiness); the slots it uses stand side
// by side from the left in that order, the others are hidden.
class EventBox : public platform::Component {
public:
	struct Slot {
		platform::Ref<platform::GameObject> object;
		platform::Ref<platform::Text> figure;
	};

	void SetInformation(std::shared_ptr<KEvent> event, EventPanel *panel);
	const std::shared_ptr<KEvent> &GetEvent() const { return _event; }

	// "+60", "−10%": a true minus sign, as wide as the plus.
	static std::string FigureText(const KEvent::Effect &effect);

	platform::Ref<platform::Text> title;
	platform::Ref<platform::Text> description;
	platform::Ref<platform::Text> remainingDays;
	platform::Ref<platform::Text> daysCaption;
	TextCatalog::Entry dayWord{"dia", "day"}, daysWord{"dias", "days"};
	// By KEvent::Effect::Figure.
	std::array<Slot, 5> slots;
	float slotGap = 16;
	platform::Color gainColor{0.16f, 0.5f, 0.18f, 1};
	platform::Color lossColor{0.72f, 0.12f, 0.1f, 1};

private:
	std::shared_ptr<KEvent> _event;
	platform::Ref<EventPanel> panel;
};
