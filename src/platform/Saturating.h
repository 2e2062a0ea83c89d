#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Whole-number arithmetic that stops at the ends of a 32-bit count instead of
// wrapping: stocks, garrisons and the day count run on these, so a hostile
// save or design value can never turn a rich kingdom poor.
constexpr std::int32_t SaturatingClamp(std::int64_t value)
{
	if(value > std::numeric_limits<std::int32_t>::max())
		return std::numeric_limits<std::int32_t>::max();
	if(value < std::numeric_limits<std::int32_t>::min())
		return std::numeric_limits<std::int32_t>::min();
	return static_cast<std::int32_t>(value);
}

constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
	return SaturatingClamp(std::int64_t{a} + b);
}

constexpr std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b)
{
	return SaturatingClamp(std::int64_t{a} - b);
}

// The whole part of `value` as a count, held at the ends; NaN gives 0.
inline std::int32_t SaturatingFloor(double value)
{
	if(std::isnan(value))
		return 0;
	value = std::floor(value);
	if(value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
		return std::numeric_limits<std::int32_t>::max();
	if(value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
		return std::numeric_limits<std::int32_t>::min();
	return static_cast<std::int32_t>(value);
}

} // namespace platform
