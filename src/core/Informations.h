#pragma once

#include <cstdint>
#include <string>

// What one property yields at its current level, for display.
struct Informations {
	std::string sprite;
	std::int32_t Gold = 0;
	std::int32_t Food = 0;
	std::int32_t Building = 0;
	std::int32_t Soldiers = 0;
	float happiness = 0;
};
