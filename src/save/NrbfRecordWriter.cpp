/*
 * Writes records into a growing buffer in the field order that NrbfRecordReader expects. For
 * classes and arrays a call writes only the description; the member values or elements are left to
 * the caller, who must write them next and in order. Ids come from the caller too, and a library
 * must be written before a class that names it.
 */
#include "save/NrbfRecordWriter.h"

#include <algorithm>
#include <bit>

void NrbfRecordWriter::Single(float value)
{
	Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void NrbfRecordWriter::Grow(std::size_t count)
{
	// Doubling keeps the copying small over many appends; used + count wins when one write is
	// larger. An empty buffer asked for 4 bytes gets 64.
	bytes.resize(std::max(used + count, bytes.size() * 2 + 64));
}

void NrbfRecordWriter::LengthPrefixed(std::string_view text)
{
	auto length = static_cast<std::uint32_t>(text.size());
	// Seven bits go in each byte, lowest first, and a set top bit means more follow: 300 is
	// written as AC 02.
	while(length >= 0x80) {
		Byte(static_cast<std::uint8_t>(length | 0x80));
		length >>= 7;
	}
	Byte(static_cast<std::uint8_t>(length));
	if(!text.empty())
		std::memcpy(Room(text.size()), text.data(), text.size());
}

void NrbfRecordWriter::Header(std::int32_t rootId)
{
	Record(nrbf::Record::Header);
	Int32(rootId);
	Int32(-1);
	// Major 1, minor 0: ReadHeader refuses any other version.
	Int32(1);
	Int32(0);
}

void NrbfRecordWriter::Library(std::int32_t libraryId, std::string_view name)
{
	Record(nrbf::Record::Library);
	Int32(libraryId);
	LengthPrefixed(name);
}

void NrbfRecordWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
	std::span<const nrbf::MemberType> members, std::int32_t libraryId)
{
	Record(nrbf::Record::ClassWithMembersAndTypes);
	Int32(objectId);
	LengthPrefixed(className);
	Int32(static_cast<std::int32_t>(members.size()));
	for(const auto &member : members)
		LengthPrefixed(member.name);
	for(const auto &member : members)
		Byte(static_cast<std::uint8_t>(member.type));
	// The details come only after all names and all type bytes, in member order; a String or
	// Object member adds none.
	for(const auto &member : members)
		if(member.type == nrbf::Type::Primitive || member.type == nrbf::Type::PrimitiveArray)
			Byte(static_cast<std::uint8_t>(member.primitive));
		else if(member.type == nrbf::Type::Class) {
			LengthPrefixed(member.className);
			Int32(libraryId);
		}
		else if(member.type == nrbf::Type::SystemClass)
			LengthPrefixed(member.className);
	Int32(libraryId);
}


void NrbfRecordWriter::ClassArray(std::int32_t objectId, std::int32_t length, std::string_view className,
	std::int32_t libraryId)
{
	Record(nrbf::Record::Array);
	Int32(objectId);
	Byte(0); // single-dimensional
	Int32(1);
	Int32(length);
	Byte(static_cast<std::uint8_t>(nrbf::Type::Class));
	LengthPrefixed(className);
	Int32(libraryId);
}

void NrbfRecordWriter::StringObject(std::int32_t objectId, std::string_view text)
{
	Record(nrbf::Record::String);
	// The id lets members refer to this text instead of writing it again.
	Int32(objectId);
	LengthPrefixed(text);
}
