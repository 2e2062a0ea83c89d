#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <cstdint>

// A row of the history list naming the day of the moments below it, in
// Portuguese whatever the language, as the moments' kinds are.
class DateBox : public platform::Component {
public:
	static constexpr const char *DATE_TEXT = "DIA ";

	void SetInformation(std::int32_t day);

	platform::Ref<platform::Text> date;
};
