#pragma once

#include "ui/MomentType.h"

#include <cstdint>
#include <string>

// One moment of the realm's history, design data shared by every game and
// never changed by play. The two texts tell what happened; the row names the
// moment's kind above them.
struct SOMoment {
	std::int32_t day = 1;
	MomentType type = MomentType::EVENT;
	std::string portugueseText;
	std::string englishText;
};
