/*
 * Holds one event's state between the game and the save file, with no logic of its own.
 * EventSaveConversion fills it from a running event and builds an event from it again.
 */
#pragma once

#include "events/Battle.h"
#include "events/Chance.h"
#include "events/Intensity.h"
#include "events/Mode.h"
#include "save/SaveText.h"

#include <cstdint>

// Every field of one running timed event, in the event's own order, so that
// loading can rebuild the event exactly as it ran.
struct EventSaveData {
	SaveText PortugueseExhibitionName;
	SaveText EnglishExhibitionName;
	SaveText InternalName;
	SaveText PortugueseDescription;
	SaveText EnglishDescription;
	// Unlike the amounts below, both of these start at 1, not 0.
	std::int32_t Duration = 1;
	std::int32_t LeftDuration = 1;
	Intensity ActiveIntensity = Intensity::light;
	::Mode mode = ::Mode::UsePercentage;
	::Battle battle = ::Battle::Allowed;
	::Chance chance = ::Chance::Normal;
	// One group of five percentages for each intensity: light, then medium, then heavy.
	std::int32_t PercentGoldLight = 0, PercentFoodLight = 0, PercentBuildingLight = 0, PercentPeopleLight = 0,
		PercentHappinessLight = 0;
	std::int32_t PercentGoldMedium = 0, PercentFoodMedium = 0, PercentBuildingMedium = 0, PercentPeopleMedium = 0,
		PercentHappinessMedium = 0;
	std::int32_t PercentGoldHeavy = 0, PercentFoodHeavy = 0, PercentBuildingHeavy = 0, PercentPeopleHeavy = 0,
		PercentHappinessHeavy = 0;
	// The absolute amounts cover gold, food and building only; people and happiness have
	// percentages alone.
	std::int32_t AbsoluteGoldLight = 0, AbsoluteFoodLight = 0, AbsoluteBuildingLight = 0;
	std::int32_t AbsoluteGoldMedium = 0, AbsoluteFoodMedium = 0, AbsoluteBuildingMedium = 0;
	std::int32_t AbsoluteGoldHeavy = 0, AbsoluteFoodHeavy = 0, AbsoluteBuildingHeavy = 0;
	bool showInInspector = true;
};
