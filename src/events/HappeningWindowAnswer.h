#pragma once

#include "events/Intensity.h"
#include "events/KAnswer.h"
#include "events/KEvent.h"
#include "i18n/Language.h"
#include "i18n/TextCatalog.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

class HappeningWindow;

// One answer's row of a happening window. Choosing it starts the answer's
// event at its intensity, plays the click and closes the window. A line
// under the answer says which event it starts and for how many days, so
// the player chooses knowing.
class HappeningWindowAnswer : public platform::Component {
public:
	void SetAnswer(const KAnswer &ans);
	// Also fills the outcome line, in the language of that moment.
	void SetEvent(std::shared_ptr<const KEvent> eve);
	// "→ Peste na cidade baixa (forte), 4 dias"; empty without an event.
	std::string OutcomeText(Language language) const;
	void SetHappeningWindow(HappeningWindow &window) { happeningWindow = &window; }
	void ActivateEvent();

	platform::Ref<platform::Text> description;
	platform::Ref<platform::Text> outcome;
	// {event}, {intensity} and {days} stand for the event's title, the
	// answer's intensity (intensityWords, light to heavy) and the duration,
	// which reads dayWord for one day, daysWord ({n} the count) for more.
	TextCatalog::Entry outcomeWords{"→ {event} ({intensity}), {days}", "→ {event} ({intensity}), {days}"};
	std::array<TextCatalog::Entry, 3> intensityWords{
		TextCatalog::Entry{"leve", "mild"}, TextCatalog::Entry{"médio", "moderate"}, TextCatalog::Entry{"forte", "strong"}};
	TextCatalog::Entry dayWord{"1 dia", "1 day"};
	TextCatalog::Entry daysWord{"{n} dias", "{n} days"};
	std::shared_ptr<const KEvent> kevent;
	Intensity eventIntensity = Intensity::light;
	platform::Ref<HappeningWindow> happeningWindow;
};
