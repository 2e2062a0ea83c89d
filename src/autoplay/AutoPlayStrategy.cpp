/*
 * Converts a strategy to its command-line spelling and back by scanning one shared table, so the
 * two directions cannot disagree.
 */
#include "autoplay/AutoPlayStrategy.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<AutoPlayStrategy, std::string_view>, 3> names{{
	{AutoPlayStrategy::idle, "idle"},
	{AutoPlayStrategy::greedy, "greedy"},
	{AutoPlayStrategy::turtle, "turtle"},
}};

} // namespace

std::string_view StrategyName(AutoPlayStrategy strategy)
{
	for(const auto &[value, name] : names)
		if(value == strategy)
			return name;
	return "?";
}

std::optional<AutoPlayStrategy> StrategyFromName(std::string_view name)
{
	for(const auto &[value, spelled] : names)
		if(spelled == name)
			return value;
	// The comparison is exact, so "Greedy" gives nullopt just as an unknown word does.
	return std::nullopt;
}
