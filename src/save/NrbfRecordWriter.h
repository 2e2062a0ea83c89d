#pragma once

#include "save/Nrbf.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

// Appends the records of a binary object-graph stream to a byte string, one
// call per record, in the order the caller chooses. It knows the bytes of each
// record and nothing of the objects: which ids to hand out and what comes
// next is SaveFileWriter's business.
//
// The bytes go straight into a buffer that grows by doubling; its size is
// kept apart from the string's, so a small record costs a bounds check and a
// few stores rather than a string append per field.
class NrbfRecordWriter {
public:
	void Header(std::int32_t rootId);
	void Library(std::int32_t libraryId, std::string_view name);
	void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
		std::span<const nrbf::MemberType> members, std::int32_t libraryId);
	void ClassWithId(std::int32_t objectId, std::int32_t metadataId)
	{
		char *at = Room(9);
		*at = static_cast<char>(nrbf::Record::ClassWithId);
		Put(at + 1, objectId);
		Put(at + 5, metadataId);
	}
	// A single-dimensional array whose elements are objects of one class.
	void ClassArray(std::int32_t objectId, std::int32_t length, std::string_view className, std::int32_t libraryId);
	void StringObject(std::int32_t objectId, std::string_view text);
	void MemberReference(std::int32_t idRef)
	{
		char *at = Room(5);
		*at = static_cast<char>(nrbf::Record::MemberReference);
		Put(at + 1, idRef);
	}
	void Null() { Byte(static_cast<std::uint8_t>(nrbf::Record::Null)); }
	void End() { Byte(static_cast<std::uint8_t>(nrbf::Record::End)); }

	// Raw member values.
	void Int32(std::int32_t value) { Put(Room(4), value); }
	void Single(float value);
	void Boolean(bool value) { Byte(value ? 1 : 0); }

	std::string Take()
	{
		bytes.resize(used);
		used = 0;
		return std::move(bytes);
	}
	void Reserve(std::size_t size)
	{
		if(size > bytes.size())
			bytes.resize(size);
	}

	// Where `count` more bytes go, the buffer grown if needed.
	char *Room(std::size_t count)
	{
		if(bytes.size() - used < count) [[unlikely]]
			Grow(count);
		char *at = bytes.data() + used;
		used += count;
		return at;
	}
	// A 32-bit value, little-endian.
	static void Put(char *at, std::int32_t value)
	{
		auto bits = static_cast<std::uint32_t>(value);
		if constexpr(std::endian::native == std::endian::big)
			bits = (bits >> 24) | ((bits >> 8) & 0xFF00) | ((bits << 8) & 0xFF0000) | (bits << 24);
		std::memcpy(at, &bits, 4);
	}

private:
	void Byte(std::uint8_t value) { *Room(1) = static_cast<char>(value); }
	void Record(nrbf::Record record) { Byte(static_cast<std::uint8_t>(record)); }
	// Its UTF-8 byte count as a 7-bit variable-length number, then the bytes.
	void LengthPrefixed(std::string_view text);
	void Grow(std::size_t count);

	std::string bytes; // sized ahead; only the first `used` bytes are the stream
	std::size_t used = 0;
};
