#pragma once

#include "core/BattleInformation.h"

class Property;

// The list of the day's battles as the properties see it: an attacked
// property puts itself on it at the after-day-end step. The battle manager
// of the warfare library provides it; properties find it by a scene search.
class BattleList {
public:
	virtual ~BattleList() = default;
	virtual void AddBattleProperty(Property &property, BattleInformation attackInformation) = 0;
};
