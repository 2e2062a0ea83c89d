#pragma once

#include <cstdint>
#include <vector>

// What the economy needs to know of the map, without knowing the map: the
// production of every held property at its current level, in registry order,
// and the number of main properties. The property registry provides it; the
// GameManager finds it by a scene search.
class RealmLedger {
public:
	struct HeldYield {
		std::int32_t gold = 0;
		std::int32_t food = 0;
		std::int32_t building = 0;
		bool mainProperty = false;
	};

	virtual ~RealmLedger() = default;
	virtual std::vector<HeldYield> HeldProduction() const = 0;
	virtual std::int32_t MainProperties() const = 0;
};
