#pragma once

#include <cstdint>

// The price of a property's next level, paid from the kingdom's stocks.
struct UpgradeInformations {
	std::int32_t Gold = 0;
	std::int32_t Food = 0;
	std::int32_t Building = 0;

	friend bool operator==(const UpgradeInformations &, const UpgradeInformations &) = default;
};
