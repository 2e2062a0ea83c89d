#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The five kingdoms of the realm, each known by its colour. Stored as a
// 32-bit signed integer, as the save file writes it.
enum class Kingdom : std::int32_t { Blue = 0, Red = 1, Purple = 2, Green = 3, Orange = 4 };

inline constexpr std::array<Kingdom, 5> AllKingdoms{Kingdom::Blue, Kingdom::Red, Kingdom::Purple, Kingdom::Green,
	Kingdom::Orange};

// The kingdom's name as design data and logs spell it ("Blue"...); "?" for a value outside the five.
std::string_view KingdomName(Kingdom kingdom);
std::optional<Kingdom> KingdomFromName(std::string_view name);
