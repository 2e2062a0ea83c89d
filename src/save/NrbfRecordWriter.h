#pragma once

#include "save/Nrbf.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Appends the records of a binary object-graph stream to a byte string, one
// call per record, in the order the caller chooses. It knows the bytes of each
// record and nothing of the objects: which ids to hand out and what comes
// next is SaveFileWriter's business.
class NrbfRecordWriter {
public:
	void Header(std::int32_t rootId);
	void Library(std::int32_t libraryId, std::string_view name);
	void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
		std::span<const nrbf::MemberType> members, std::int32_t libraryId);
	void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
	// A single-dimensional array whose elements are objects of one class.
	void ClassArray(std::int32_t objectId, std::int32_t length, std::string_view className, std::int32_t libraryId);
	void StringObject(std::int32_t objectId, std::string_view text);
	void MemberReference(std::int32_t idRef);
	void Null();
	void End();

	// Raw member values.
	void Int32(std::int32_t value);
	void Single(float value);
	void Boolean(bool value);

	const std::string &Bytes() const { return bytes; }
	std::string Take() { return std::move(bytes); }
	void Reserve(std::size_t size) { bytes.reserve(size); }

private:
	void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
	void Record(nrbf::Record record) { Byte(static_cast<std::uint8_t>(record)); }
	// Its UTF-8 byte count as a 7-bit variable-length number, then the bytes.
	void LengthPrefixed(std::string_view text);

	std::string bytes;
};
