#pragma once

#include "events/Battle.h"

#include <cstdint>
#include <string>

// What the list of running events shows of one event. The three amounts
// are never filled: the list shows the days left and whether battles may
// be fought.
struct EventInfo {
	EventInfo(std::string portugueseExhibitionName, std::string englishExhibitionName, std::string internalName,
		std::string portugueseDescription, std::string englishDescription, std::int32_t remainingDays,
		Battle BattleEnabled)
		: portugueseExhibitionName(std::move(portugueseExhibitionName)),
		  englishExhibitionName(std::move(englishExhibitionName)), internalName(std::move(internalName)),
		  portugueseDescription(std::move(portugueseDescription)), englishDescription(std::move(englishDescription)),
		  remainingDays(remainingDays), BattleEnabled(BattleEnabled)
	{
	}

	std::string portugueseExhibitionName;
	std::string englishExhibitionName;
	std::string internalName;
	std::string portugueseDescription;
	std::string englishDescription;
	std::int32_t remainingDays = 0;
	std::int32_t BuildingToAddOrRemove = 0;
	std::int32_t FoodToAddOrRemove = 0;
	std::int32_t GoldToAddOrRemove = 0;
	Battle BattleEnabled = Battle::Allowed;
};
