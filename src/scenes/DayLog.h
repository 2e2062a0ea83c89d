#pragma once

#include "platform/Component.h"

// Writes a line to the log at every day end. Lets a run without a window show
// that the day clock is going.
class DayLog : public platform::Component {
public:
	void Start() override;
	void OnDayEnd();
};
