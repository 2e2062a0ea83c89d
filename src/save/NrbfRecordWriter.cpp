#include "save/NrbfRecordWriter.h"

#include <bit>

void NrbfRecordWriter::Int32(std::int32_t value)
{
	auto bits = static_cast<std::uint32_t>(value);
	char little[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
		static_cast<char>(bits >> 24)};
	bytes.append(little, 4);
}

void NrbfRecordWriter::Single(float value)
{
	Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void NrbfRecordWriter::Boolean(bool value)
{
	Byte(value ? 1 : 0);
}

void NrbfRecordWriter::LengthPrefixed(std::string_view text)
{
	auto length = static_cast<std::uint32_t>(text.size());
	while(length >= 0x80) {
		Byte(static_cast<std::uint8_t>(length | 0x80));
		length >>= 7;
	}
	Byte(static_cast<std::uint8_t>(length));
	bytes.append(text);
}

void NrbfRecordWriter::Header(std::int32_t rootId)
{
	Record(nrbf::Record::Header);
	Int32(rootId);
	Int32(-1);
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

void NrbfRecordWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId)
{
	Record(nrbf::Record::ClassWithId);
	Int32(objectId);
	Int32(metadataId);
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
	Int32(objectId);
	LengthPrefixed(text);
}

void NrbfRecordWriter::MemberReference(std::int32_t idRef)
{
	Record(nrbf::Record::MemberReference);
	Int32(idRef);
}

void NrbfRecordWriter::Null()
{
	Record(nrbf::Record::Null);
}

void NrbfRecordWriter::End()
{
	Record(nrbf::Record::End);
}
