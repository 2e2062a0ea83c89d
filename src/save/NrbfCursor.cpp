/*
 * Decodes counts, floats and texts on top of the header's bounds-checked byte and number reads,
 * which all move one shared position forward. Whatever breaks a rule ends in Fail, which throws
 * with that position, so callers need no error checks of their own. A text is copied only after
 * its length is known to fit.
 */
#include "save/NrbfCursor.h"

#include "save/NrbfError.h"

#include <bit>
#include <cstring>

void NrbfCursor::Fail(const std::string &reason) const
{
	throw NrbfError("at byte " + std::to_string(at) + ": " + reason);
}

void NrbfCursor::Cut() const
{
	Fail("the stream ends in the middle of a record");
}

float NrbfCursor::Single()
{
	return std::bit_cast<float>(Int32());
}

std::int32_t NrbfCursor::Count(const char *what, std::size_t perItem)
{
	std::int32_t count = Int32();
	if(count < 0)
		Fail(std::string("negative ") + what + " " + std::to_string(count));
	// Dividing what remains, rather than multiplying the count, cannot overflow: with 10 bytes
	// left and 4 per item, 2 passes and 3 fails. perItem must not be 0.
	if(static_cast<std::size_t>(count) > Remaining() / perItem)
		Fail(std::string(what) + " " + std::to_string(count) + " is more than the rest of the stream can hold");
	return count;
}

void NrbfCursor::Skip(std::size_t count)
{
	Need(count);
	at += count;
}

std::string NrbfCursor::String()
{
	std::uint32_t length = 0;
	for(int shift = 0;; shift += 7) {
		if(shift == 35)
			Fail("a text length longer than five bytes");
		std::uint8_t part = Byte();
		// The fifth byte starts at bit 28, so only its low three bits fit below 2^31.
		if(shift == 28 && part > 0x07)
			Fail("a text length of 2^31 bytes or more");
		// The lowest seven bits come first: AC 02 gives 0x2C + (2 << 7) = 300.
		length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
		if(!(part & 0x80))
			break;
	}
	if(length > Remaining())
		Fail("a text of " + std::to_string(length) + " bytes is longer than the rest of the stream");
	std::string text(bytes.substr(at, length));
	if(!IsValidUtf8(text))
		Fail("a text that is not valid UTF-8");
	at += length;
	return text;
}

bool NrbfCursor::IsValidUtf8(std::string_view text)
{
	std::size_t i = 0;
	while(i < text.size()) {
		auto lead = static_cast<std::uint8_t>(text[i]);
		if(lead < 0x80) {
			++i;
			continue;
		}
		std::size_t extra = 0;
		// `lowest` is the smallest point that needs this many bytes: C0 80 would decode to 0,
		// below 0x80, and is refused.
		std::uint32_t point = 0, lowest = 0;
		if((lead & 0xE0) == 0xC0)
			extra = 1, point = lead & 0x1F, lowest = 0x80;
		else if((lead & 0xF0) == 0xE0)
			extra = 2, point = lead & 0x0F, lowest = 0x800;
		else if((lead & 0xF8) == 0xF0)
			extra = 3, point = lead & 0x07, lowest = 0x10000;
		else
			return false;
		if(text.size() - i <= extra)
			return false;
		for(std::size_t k = 1; k <= extra; ++k) {
			auto next = static_cast<std::uint8_t>(text[i + k]);
			if((next & 0xC0) != 0x80)
				return false;
			point = (point << 6) | (next & 0x3F);
		}
		// Overlong forms, surrogate halves and points past the last are not UTF-8.
		if(point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
			return false;
		i += extra + 1;
	}
	return true;
}
