#pragma once

#include <cstdint>

// The numbers of the binary object-graph stream that the save file is written
// in: record kinds, member kinds and primitive kinds. Shared by the writer and
// the reader so that both speak of the same bytes by the same names.
namespace nrbf {

enum class Record : std::uint8_t {
	Header = 0,
	ClassWithId = 1,
	SystemClassWithMembers = 2,
	ClassWithMembers = 3,
	SystemClassWithMembersAndTypes = 4,
	ClassWithMembersAndTypes = 5,
	String = 6,
	Array = 7,
	MemberPrimitiveTyped = 8,
	MemberReference = 9,
	Null = 10,
	End = 11,
	Library = 12,
	NullMultiple256 = 13,
	NullMultiple = 14,
	ArraySinglePrimitive = 15,
	ArraySingleObject = 16,
	ArraySingleString = 17,
};

enum class Type : std::uint8_t {
	Primitive = 0,
	String = 1,
	Object = 2,
	SystemClass = 3,
	Class = 4,
	ObjectArray = 5,
	StringArray = 6,
	PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
	Boolean = 1,
	Byte = 2,
	Char = 3,
	Decimal = 5,
	Double = 6,
	Int16 = 7,
	Int32 = 8,
	Int64 = 9,
	SByte = 10,
	Single = 11,
	TimeSpan = 12,
	DateTime = 13,
	UInt16 = 14,
	UInt32 = 15,
	UInt64 = 16,
	Null = 17,
	String = 18,
};

// A member as a class record with member types declares it: a primitive of
// some kind, or an object of a named class of a library.
struct MemberType {
	const char *name;
	Type type;
	Primitive primitive = Primitive::Int32; // for Type::Primitive
	const char *className = nullptr;        // for Type::Class
};

} // namespace nrbf
