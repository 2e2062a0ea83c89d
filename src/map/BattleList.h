#pragma once

#include "core/BattleInformation.h"

class Property;

// The list of the day's battles as the properties see it: an attacked
// property puts itself on it at the after-day-end step. The battle manager
// of the warfare library provides it; properties find it by a scene search.
//
// The record goes by reference: by value, the web build (wasm, tail calls
// on) handed the battle manager a copy in the caller's stack that was gone
// by the time it was stored, and the battle was fought with a garbage count
// of defenders (millions, from a heap address).
class BattleList {
public:
	virtual ~BattleList() = default;
	virtual void AddBattleProperty(Property &property, const BattleInformation &attackInformation) = 0;
};
