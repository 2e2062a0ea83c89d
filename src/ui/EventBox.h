#pragma once

#include "events/KEvent.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <memory>

class EventPanel;

// A row of the list of running events: the event's title, description and
// the day ends it still has, in the language current when the row was made.
class EventBox : public platform::Component {
public:
	void SetInformation(std::shared_ptr<KEvent> event, EventPanel *panel);
	const std::shared_ptr<KEvent> &GetEvent() const { return _event; }

	platform::Ref<platform::Text> title;
	platform::Ref<platform::Text> description;
	platform::Ref<platform::Text> remainingDays;

private:
	std::shared_ptr<KEvent> _event;
	platform::Ref<EventPanel> panel;
};
