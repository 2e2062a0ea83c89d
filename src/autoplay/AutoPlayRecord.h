#pragma once

#include "core/GameEnd.h"
#include "core/Kingdom.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class RealmView;

// What one played game leaves for the balance report: for every day the
// properties each kingdom wears and the player holds, with the player's
// stocks, population and happiness; then how the game ended and on which day.
class AutoPlayRecord {
public:
	struct Day {
		std::int32_t day = 0;
		std::int32_t held = 0;
		std::array<std::int32_t, 5> byKingdom{};
		std::int32_t gold = 0, food = 0, building = 0, population = 0;
		float happiness = 0;
	};

	void Note(std::int32_t day, const RealmView &realm);
	void End(std::int32_t day, const std::optional<GameEnd> &ending);

	const std::vector<Day> &Days() const { return days; }
	bool Ended() const { return ended; }
	// "won", "lost" or "undecided" (the day limit came first).
	std::string Outcome() const;
	// The figure or castle that ended the game, as the report names it; empty when undecided.
	std::string Cause() const;
	std::int32_t LastDay() const { return lastDay; }

	nlohmann::json ToJson(const std::string &strategy, Kingdom player, std::uint64_t seed) const;
	// Written whole or not at all; false (logged) when it could not be.
	bool WriteTo(const std::filesystem::path &file, const std::string &strategy, Kingdom player, std::uint64_t seed) const;

private:
	std::vector<Day> days;
	std::optional<GameEnd> ending;
	std::int32_t lastDay = 0;
	bool ended = false;
};
