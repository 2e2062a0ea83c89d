#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a property of the map is. `quarter` (the barracks) keeps its lower-case
// name from the design data.
enum class PropertyType : std::int32_t { Castle = 0, Mine = 1, Village = 2, Farm = 3, Forest = 4, Other = 5, quarter = 6 };

std::string_view PropertyTypeName(PropertyType type);
std::optional<PropertyType> PropertyTypeFromName(std::string_view name);
