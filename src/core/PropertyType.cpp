/*
 * Converts property types to and from their design-data names through one table indexed by the
 * enumerator's number, so the table must keep the enumeration's order.
 */
#include "core/PropertyType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 7> names{"Castle", "Mine", "Village", "Farm", "Forest", "Other", "quarter"};

} // namespace

std::string_view PropertyTypeName(PropertyType type)
{
	auto value = static_cast<std::int32_t>(type);
	return value >= 0 && value < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(value)] : "?";
}

std::optional<PropertyType> PropertyTypeFromName(std::string_view name)
{
	// The match is exact, case included: "quarter" gives a type, "Quarter" none.
	for(std::size_t i = 0; i < names.size(); ++i)
		if(names[i] == name)
			return static_cast<PropertyType>(i);
	return std::nullopt;
}
