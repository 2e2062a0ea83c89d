#pragma once

#include "save/SaveText.h"

#include <cstdint>

// Every field of one running timed event, in the event's own order, so that
// loading can rebuild the event exactly as it ran.
//
// The four enumerations (intensity, mode, battle rule, rarity) are kept as
// their 32-bit values; the file writes them as objects of their classes and
// the reader refuses a value outside its class (see SaveFileReader).
struct EventSaveData {
	SaveText PortugueseExhibitionName;
	SaveText EnglishExhibitionName;
	SaveText InternalName;
	SaveText PortugueseDescription;
	SaveText EnglishDescription;
	std::int32_t Duration = 1;
	std::int32_t LeftDuration = 1;
	std::int32_t ActiveIntensity = 0; // Intensity: light 0, medium 1, heavy 2
	std::int32_t mode = 0;            // Mode: UsePercentage 0, UseAbsolute 1
	std::int32_t battle = 1;          // Battle: NotAllowed 0, Allowed 1
	std::int32_t chance = 3;          // Chance: Manual 0 ... MuitoComum 5
	std::int32_t PercentGoldLight = 0, PercentFoodLight = 0, PercentBuildingLight = 0, PercentPeopleLight = 0,
		PercentHappinessLight = 0;
	std::int32_t PercentGoldMedium = 0, PercentFoodMedium = 0, PercentBuildingMedium = 0, PercentPeopleMedium = 0,
		PercentHappinessMedium = 0;
	std::int32_t PercentGoldHeavy = 0, PercentFoodHeavy = 0, PercentBuildingHeavy = 0, PercentPeopleHeavy = 0,
		PercentHappinessHeavy = 0;
	std::int32_t AbsoluteGoldLight = 0, AbsoluteFoodLight = 0, AbsoluteBuildingLight = 0;
	std::int32_t AbsoluteGoldMedium = 0, AbsoluteFoodMedium = 0, AbsoluteBuildingMedium = 0;
	std::int32_t AbsoluteGoldHeavy = 0, AbsoluteFoodHeavy = 0, AbsoluteBuildingHeavy = 0;
	bool showInInspector = true;
};
