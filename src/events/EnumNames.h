#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The names that design data, logs and state dumps give the values of an
// enumeration numbered 0, 1, 2...: "?" for a value outside them, none for a
// name that is not one of them.
template <class Enum, std::size_t Count>
class EnumNames {
public:
	constexpr explicit EnumNames(std::array<std::string_view, Count> names) : names(names) {}

	constexpr std::string_view Name(Enum value) const
	{
		auto index = static_cast<std::int32_t>(value);
		return index >= 0 && index < static_cast<std::int32_t>(Count) ? names[static_cast<std::size_t>(index)] : "?";
	}
	constexpr std::optional<Enum> FromName(std::string_view name) const
	{
		for(std::size_t i = 0; i < Count; ++i)
			if(names[i] == name)
				return static_cast<Enum>(i);
		return std::nullopt;
	}
	constexpr const std::array<std::string_view, Count> &All() const { return names; }

private:
	std::array<std::string_view, Count> names;
};
