#pragma once

#include "platform/Component.h"

#include <cstdint>

// One step button of the send-troops dialog: put it on the button's object
// and bind the button's onClick to OnClick; each carries its own step.
class SendTroopsStep : public platform::Component {
public:
	void OnClick();

	std::int32_t step = 1;
};
