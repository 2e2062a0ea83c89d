/*
 * Converts kingdoms to names and back through one table indexed by the enum's value; a value
 * outside it reads "?".
 */
#include "core/Kingdom.h"

namespace {

constexpr std::array<std::string_view, 5> names{"Blue", "Red", "Purple", "Green", "Orange"};

} // namespace

std::string_view KingdomName(Kingdom kingdom)
{
	auto value = static_cast<std::int32_t>(kingdom);
	return value >= 0 && value < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(value)] : "?";
}

std::optional<Kingdom> KingdomFromName(std::string_view name)
{
	// The match is exact, so "red" finds nothing.
	for(Kingdom kingdom : AllKingdoms)
		if(KingdomName(kingdom) == name)
			return kingdom;
	return std::nullopt;
}
