#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Builds save-file bytes by hand in tests, a record at a time, so that a test
// reads like the layout it expects.
class SaveBytes {
public:
	SaveBytes &Byte(std::uint8_t value)
	{
		bytes.push_back(static_cast<char>(value));
		return *this;
	}
	SaveBytes &Bytes(std::initializer_list<std::uint8_t> values)
	{
		for(auto value : values)
			Byte(value);
		return *this;
	}
	SaveBytes &I32(std::int32_t value)
	{
		auto bits = static_cast<std::uint32_t>(value);
		for(int i = 0; i < 4; ++i)
			Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
		return *this;
	}
	SaveBytes &F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
	// A length-prefixed text; all texts here are shorter than 128 bytes.
	SaveBytes &Str(std::string_view text)
	{
		Byte(static_cast<std::uint8_t>(text.size()));
		bytes.append(text);
		return *this;
	}
	SaveBytes &Raw(std::string_view raw)
	{
		bytes.append(raw);
		return *this;
	}

	std::string bytes;
};
