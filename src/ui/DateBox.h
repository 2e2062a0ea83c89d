#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

// A row of the history list naming the day of the moments below it. The
// moments are the realm's chronicle before the game, so the row says so in
// the player's language ("Crônica, dia 3"): its caption, with {day} where
// the day goes. Without a caption it reads "DIA " and the day.
class DateBox : public platform::Component {
public:
	static constexpr const char *DATE_TEXT = "DIA ";

	void SetInformation(std::int32_t day);

	platform::Ref<platform::Text> date;
	std::string caption;
};
