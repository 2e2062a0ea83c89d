#pragma once

#include "events/Intensity.h"
#include "events/KAnswer.h"
#include "events/KEvent.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <memory>

class HappeningWindow;

// One answer's row of a happening window. Choosing it starts the answer's
// event at its intensity, plays the click and closes the window.
class HappeningWindowAnswer : public platform::Component {
public:
	void SetAnswer(const KAnswer &ans);
	void SetEvent(std::shared_ptr<const KEvent> eve) { kevent = std::move(eve); }
	void SetHappeningWindow(HappeningWindow &window) { happeningWindow = &window; }
	void ActivateEvent();

	platform::Ref<platform::Text> description;
	std::shared_ptr<const KEvent> kevent;
	Intensity eventIntensity = Intensity::light;
	platform::Ref<HappeningWindow> happeningWindow;
};
