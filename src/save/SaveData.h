#pragma once

#include "core/Kingdom.h"
#include "save/EventSaveData.h"
#include "save/PropertySaveData.h"

#include <cstdint>
#include <optional>
#include <vector>

// The saved game: the kingdom's figures, the day, the player's kingdom, where
// the camera looks, one record per property (at the position of its index)
// and one per running event. No running event is kept as none, not as an
// empty list: the file tells the two apart.
struct SaveData {
	std::int32_t population = 0;
	float happiness = 0;
	std::int32_t gold = 0;
	std::int32_t food = 0;
	std::int32_t building = 0;
	std::int32_t day = 0;
	Kingdom playerKingdom = Kingdom::Blue;
	std::vector<PropertySaveData> properties;
	std::optional<std::vector<EventSaveData>> activeEvents;
	float cameraX = 0;
	float cameraY = 0;
};
