#pragma once

#include "save/Nrbf.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

// Reads the little-endian numbers and length-prefixed texts of an untrusted
// stream, refusing to read past its end. Every refusal says where it stood.
class NrbfCursor {
public:
	explicit NrbfCursor(std::string_view bytes) : bytes(bytes) {}

	std::size_t Offset() const { return at; }
	std::size_t Remaining() const { return bytes.size() - at; }
	bool AtEnd() const { return at == bytes.size(); }

	// Inline: the reader calls these for nearly every byte of the stream.
	std::uint8_t Byte()
	{
		Need(1);
		return static_cast<std::uint8_t>(bytes[at++]);
	}
	std::int32_t Int32()
	{
		Need(4);
		std::uint32_t value = 0;
		std::memcpy(&value, bytes.data() + at, 4);
		at += 4;
		if constexpr(std::endian::native == std::endian::big)
			value = (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
		return static_cast<std::int32_t>(value);
	}
	float Single();
	// A 32-bit count that must be 0 or more and no larger than `perItem`-byte
	// items the rest of the stream could hold: so no count can make the
	// reader reserve more than the file could fill.
	std::int32_t Count(const char *what, std::size_t perItem = 1);
	// A length-prefixed UTF-8 text (the length in at most five 7-bit bytes).
	std::string String();
	void Skip(std::size_t count);

	[[noreturn]] void Fail(const std::string &reason) const;

	static bool IsValidUtf8(std::string_view text);

private:
	void Need(std::size_t count) const
	{
		if(count > Remaining()) [[unlikely]]
			Cut();
	}
	[[noreturn]] void Cut() const;

	std::string_view bytes;
	std::size_t at = 0;
};
