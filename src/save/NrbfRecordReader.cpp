/*
 * Turns the bytes into a graph in one forward pass, then checks the references. Run alternates
 * between two states: with no frame open it takes a record that stands between objects, and with
 * frames open it reads on in the innermost one. An object record registers its object first, which
 * reserves its whole block of values, and then fills that block at once or through a frame; while
 * a nested object is read, its parent waits below it on the stack. Class layouts are kept beside
 * the graph's classes under the same index, since a later short record reuses both.
 */
#include "save/NrbfRecordReader.h"

#include "save/NrbfError.h"

#include <algorithm>

using nrbf::Primitive;
using nrbf::Record;
using nrbf::Type;
using Value = NrbfGraph::Value;
using Object = NrbfGraph::Object;

namespace {

// The fewest bytes one raw value of a primitive kind takes.
std::size_t SmallestSize(Primitive primitive)
{
	// Divides what remains of the stream to bound an array's length, so it must never be 0. A Char
	// may be one byte and a Decimal is a length-prefixed text, so both count as 1 along with the
	// single-byte kinds.
	switch(primitive) {
	case Primitive::Int16: case Primitive::UInt16: return 2;
	case Primitive::Int32: case Primitive::UInt32: case Primitive::Single: return 4;
	case Primitive::Int64: case Primitive::UInt64: case Primitive::Double:
	case Primitive::TimeSpan: case Primitive::DateTime: return 8;
	default: return 1;
	}
}

std::string RecordName(std::uint8_t record)
{
	return "record type " + std::to_string(record);
}

} // namespace

NrbfGraph NrbfRecordReader::Read(std::string_view bytes)
{
	NrbfRecordReader reader(bytes);
	reader.Run();
	return std::move(reader.graph);
}

void NrbfRecordReader::Run()
{
	// Room for what a usual stream of this size holds (an object in 16 bytes
	// or more, a value in 6, a reference in 16), so the lists seldom move as
	// they fill; none more than the stream's own size and a third.
	graph.objects.reserve(in.Remaining() / 16);
	graph.values.reserve(in.Remaining() / 6);
	references.reserve(in.Remaining() / 16);
	ReadHeader();
	for(;;) {
		// An open frame comes before anything else: ReadNextValue does one step on the top frame
		// and returns, so an object nested by that step is read to its end before its parent goes
		// on. The end record is therefore accepted only when no object is half filled.
		if(!frames.empty()) {
			ReadNextValue(frames.size() - 1);
			continue;
		}
		auto record = in.Byte();
		if(record == static_cast<std::uint8_t>(Record::End))
			break;
		if(record == static_cast<std::uint8_t>(Record::Library))
			ReadLibrary();
		else if(!ReadObjectRecord(static_cast<Record>(record)))
			in.Fail(RecordName(record) + " cannot stand between objects");
	}
	if(!in.AtEnd())
		in.Fail(std::to_string(in.Remaining()) + " bytes after the end record");
	ResolveReferences();
}

void NrbfRecordReader::ReadHeader()
{
	if(in.AtEnd())
		in.Fail("the file is empty");
	if(in.Byte() != static_cast<std::uint8_t>(Record::Header))
		in.Fail("the stream does not start with its header");
	graph.rootId = in.Int32();
	in.Int32(); // the header's own id, which nothing refers to
	std::int32_t major = in.Int32(), minor = in.Int32();
	if(major != 1 || minor != 0)
		in.Fail("version " + std::to_string(major) + "." + std::to_string(minor) + " of the format, not 1.0");
	if(graph.rootId == 0)
		in.Fail("the root id is 0");
}

void NrbfRecordReader::ReadLibrary()
{
	std::int32_t id = in.Int32();
	if(id == 0)
		in.Fail("library id 0");
	if(!libraries.insert(id).second)
		in.Fail("library id " + std::to_string(id) + " twice");
	// The name is read only to move past it; the id alone is kept, for CheckLibrary.
	in.String();
}

void NrbfRecordReader::CheckLibrary(std::int32_t id)
{
	if(!libraries.contains(id))
		in.Fail("a class of library " + std::to_string(id) + ", which no earlier record names");
}

std::uint32_t NrbfRecordReader::Register(std::int32_t id, Object object)
{
	if(id == 0)
		in.Fail("object id 0");
	auto index = static_cast<std::uint32_t>(graph.objects.size());
	if(!graph.byId.Insert(id, index))
		in.Fail("object id " + std::to_string(id) + " twice");
	// The block is taken whole before any of its values is read, so the values of nested objects
	// land after it and never split it. With 10 values held and a count of 3, first is 10 and the
	// list grows to 13, the new slots being null.
	object.first = static_cast<std::uint32_t>(graph.values.size());
	graph.values.resize(graph.values.size() + object.count);
	graph.objects.push_back(object);
	return index;
}

void NrbfRecordReader::PushFrame(std::uint32_t object, Frame frame)
{
	frame.object = object;
	frame.count = graph.objects[object].count;
	if(frame.count == 0)
		return;
	// A finished frame leaves the stack only when ReadNextValue next reaches it, so a parent whose
	// last member is written in place still counts here. With 64 frames open the next one is
	// refused.
	if(frames.size() == MaxNesting)
		in.Fail("objects nested more than " + std::to_string(MaxNesting) + " deep");
	frames.push_back(frame);
}

std::optional<std::int32_t> NrbfRecordReader::ReadObjectRecord(Record record)
{
	switch(record) {
	case Record::ClassWithId: case Record::SystemClassWithMembers: case Record::ClassWithMembers:
	case Record::SystemClassWithMembersAndTypes: case Record::ClassWithMembersAndTypes:
		return ReadClassRecord(record);
	case Record::String: {
		std::int32_t id = in.Int32();
		Object string{Object::Kind::String, static_cast<std::uint32_t>(graph.texts.size()), 0, 0};
		graph.texts.push_back(MakeSaveText(in.String()));
		Register(id, string);
		return id;
	}
	case Record::Array: case Record::ArraySinglePrimitive: case Record::ArraySingleObject:
	case Record::ArraySingleString:
		return ReadArrayRecord(record);
	default:
		return std::nullopt;
	}
}

std::int32_t NrbfRecordReader::ReadClassRecord(Record record)
{
	std::int32_t id = in.Int32();
	std::uint32_t classIndex = 0;
	if(record == Record::ClassWithId) {
		std::int32_t metadataId = in.Int32();
		// The id names an earlier instance, not a class: the new object takes over that instance's
		// class index, and with it the members and the layout.
		const Object *described = graph.Find(metadataId);
		if(!described || described->kind != Object::Kind::Instance)
			in.Fail("a short record whose class record " + std::to_string(metadataId) + " comes nowhere before it");
		classIndex = described->classIndex;
	}
	else {
		NrbfGraph::Class type;
		Layout layout;
		type.name = in.String();
		// Every member takes at least one byte for its name's length. The
		// game's classes have a few dozen members; the cap keeps the check
		// for names given twice cheap.
		auto count = static_cast<std::size_t>(in.Count("member count"));
		if(count > MaxMembers)
			in.Fail("class " + type.name + " has " + std::to_string(count) + " members, more than "
				+ std::to_string(MaxMembers));
		type.members.reserve(count);
		for(std::size_t i = 0; i < count; ++i) {
			type.members.push_back(in.String());
			// MemberPosition gives the first match, so a repeated name yields a position before i:
			// for a, b, a the third gives 0, not 2.
			if(NrbfGraph::MemberPosition(type, type.members.back()) != static_cast<int>(i))
				in.Fail("class " + type.name + " names member " + type.members.back() + " twice");
		}
		// Without types each value comes as a record of its own; with them primitives come raw,
		// without a record byte.
		layout.typed = record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes;
		if(layout.typed) {
			layout.types.resize(count);
			layout.primitives.resize(count, Primitive::Int32);
			for(auto &memberType : layout.types) {
				auto byte = in.Byte();
				if(byte > static_cast<std::uint8_t>(Type::PrimitiveArray))
					in.Fail("member type " + std::to_string(byte));
				memberType = static_cast<Type>(byte);
			}
			for(std::size_t i = 0; i < count; ++i)
				ReadAdditionalInfo(layout.types[i], layout.primitives[i]);
			layout.allPrimitive = std::all_of(layout.types.begin(), layout.types.end(),
				[](Type memberType) { return memberType == Type::Primitive; });
		}
		if(record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes)
			CheckLibrary(in.Int32());
		// Both lists grow together here and only here, so one index serves a class and its layout.
		classIndex = static_cast<std::uint32_t>(graph.classes.size());
		graph.classes.push_back(std::move(type));
		layouts.push_back(std::move(layout));
	}
	// Each member value takes at least one byte.
	auto members = static_cast<std::uint32_t>(graph.classes[classIndex].members.size());
	// Checked before Register reserves the values, because a short record stays small however many
	// members its class has: 200 members need at least 200 bytes left.
	if(members > in.Remaining())
		in.Fail("an object of " + std::to_string(members) + " members in fewer bytes");
	auto index = Register(id, {Object::Kind::Instance, classIndex, 0, members});
	const Layout &layout = layouts[classIndex];
	if(!layout.allPrimitive) {
		PushFrame(index, {});
		return id;
	}
	// An enumeration value and the like: its raw members follow at once.
	Value *value = &graph.values[graph.objects[index].first];
	for(std::uint32_t i = 0; i < members; ++i)
		value[i] = ReadPrimitive(layout.primitives[i]);
	return id;
}

std::int32_t NrbfRecordReader::ReadArrayRecord(Record record)
{
	std::int32_t id = in.Int32();
	Frame frame;
	frame.isArray = true;
	std::int32_t length = 0;
	if(record == Record::Array) {
		auto shape = in.Byte();
		if(shape != 0)
			in.Fail("an array of shape " + std::to_string(shape) + "; only single-dimensional arrays are read");
		if(std::int32_t rank = in.Int32(); rank != 1)
			in.Fail("a single-dimensional array of rank " + std::to_string(rank));
		// Kept for the message: the length can be checked only once the element kind after it is
		// known, and by then the cursor has moved on.
		std::size_t at = in.Offset();
		length = in.Int32();
		auto byte = in.Byte();
		if(byte > static_cast<std::uint8_t>(Type::PrimitiveArray))
			in.Fail("element type " + std::to_string(byte));
		frame.elementType = static_cast<Type>(byte);
		ReadAdditionalInfo(frame.elementType, frame.elementPrimitive);
		std::size_t perElement = frame.elementType == Type::Primitive ? SmallestSize(frame.elementPrimitive) : 1;
		if(length < 0 || static_cast<std::size_t>(length) > in.Remaining() / perElement)
			throw NrbfError("at byte " + std::to_string(at) + ": array length " + std::to_string(length)
				+ " is more than the rest of the stream can hold");
	}
	else if(record == Record::ArraySinglePrimitive) {
		std::size_t at = in.Offset();
		length = in.Int32();
		frame.elementType = Type::Primitive;
		frame.elementPrimitive = ReadPrimitiveKind();
		if(length < 0 || static_cast<std::size_t>(length) > in.Remaining() / SmallestSize(frame.elementPrimitive))
			throw NrbfError("at byte " + std::to_string(at) + ": array length " + std::to_string(length)
				+ " is more than the rest of the stream can hold");
	}
	else {
		length = in.Count("array length");
		frame.elementType = record == Record::ArraySingleString ? Type::String : Type::Object;
	}
	auto index = Register(id, {Object::Kind::Array, 0, 0, static_cast<std::uint32_t>(length)});
	PushFrame(index, frame);
	return id;
}

nrbf::Primitive NrbfRecordReader::ReadPrimitiveKind()
{
	auto byte = in.Byte();
	// Numbers 0 and 4 name no kind, and Null and String lie above UInt64; refusing them here keeps
	// them from ReadPrimitive's default case, which would skip one byte for them.
	if(byte == 0 || byte == 4 || byte > static_cast<std::uint8_t>(Primitive::UInt64))
		in.Fail("primitive type " + std::to_string(byte));
	return static_cast<Primitive>(byte);
}

void NrbfRecordReader::ReadAdditionalInfo(Type type, Primitive &primitive)
{
	// How much follows depends on the type alone, and reading too little or too much would shift
	// everything after it. Class names are passed over, but a library id must already be known.
	switch(type) {
	case Type::Primitive: case Type::PrimitiveArray:
		primitive = ReadPrimitiveKind();
		break;
	case Type::SystemClass:
		in.String();
		break;
	case Type::Class:
		in.String();
		CheckLibrary(in.Int32());
		break;
	default:
		break;
	}
}

void NrbfRecordReader::ReadNextValue(std::size_t frameIndex)
{
	Frame &frame = frames[frameIndex];
	if(frame.next == frame.count) {
		frames.pop_back();
		return;
	}
	const Object &object = graph.objects[frame.object];
	std::uint32_t slot = object.first + frame.next;
	// A run of nulls is spent one element per call, and no bytes are read until it is used up.
	if(frame.pendingNulls > 0) {
		--frame.pendingNulls;
		graph.values[slot] = {};
		++frame.next;
		return;
	}
	if(frame.isArray) {
		if(frame.elementType != Type::Primitive) {
			ReadValueRecord(frameIndex, slot);
			return;
		}
		for(; frame.next < frame.count; ++frame.next)
			graph.values[object.first + frame.next] = ReadPrimitive(frame.elementPrimitive);
		return;
	}
	// The raw members that follow one another are read in one go.
	const Layout &layout = layouts[object.classIndex];
	if(!layout.typed || layout.types[frame.next] != Type::Primitive) {
		ReadValueRecord(frameIndex, slot);
		return;
	}
	// For members Int32, Int32, String this reads two and stops with next at 2; the following call
	// reads the text's record.
	for(; frame.next < frame.count && layout.types[frame.next] == Type::Primitive; ++frame.next)
		graph.values[object.first + frame.next] = ReadPrimitive(layout.primitives[frame.next]);
}

void NrbfRecordReader::ReadValueRecord(std::size_t frameIndex, std::uint32_t slot)
{
	for(;;) {
		auto byte = in.Byte();
		auto record = static_cast<Record>(byte);
		switch(record) {
		case Record::Library:
			// A library may be declared just before the value that needs it; it fills no slot, so
			// the loop goes on to the record after it.
			ReadLibrary();
			continue;
		case Record::MemberReference: {
			std::int32_t id = in.Int32();
			graph.values[slot] = {Value::Kind::Reference, id};
			references.push_back(id);
			++frames[frameIndex].next;
			return;
		}
		case Record::Null:
			graph.values[slot] = {};
			++frames[frameIndex].next;
			return;
		case Record::MemberPrimitiveTyped:
			graph.values[slot] = ReadPrimitive(ReadPrimitiveKind());
			++frames[frameIndex].next;
			return;
		case Record::NullMultiple256: case Record::NullMultiple: {
			Frame &frame = frames[frameIndex];
			if(!frame.isArray)
				in.Fail("a run of nulls among the members of a class");
			std::int64_t count = record == Record::NullMultiple256 ? in.Byte() : in.Int32();
			// With 10 elements and next at 4, a run of 6 passes and 7 is refused, so the nulls
			// cannot run past the array's own block.
			if(count < 1 || count > frame.count - frame.next)
				in.Fail("a run of " + std::to_string(count) + " nulls where " + std::to_string(frame.count - frame.next)
					+ " elements are left");
			frame.pendingNulls = static_cast<std::uint32_t>(count);
			return;
		}
		default: {
			// An object written in place: it takes the slot, and its own
			// values come next, on a frame of their own.
			++frames[frameIndex].next;
			// This call may push a frame and move the frames list, so no reference into it is held
			// across the call. The values list may grow too, but slot stays right because it is an
			// index, not a pointer.
			auto id = ReadObjectRecord(record);
			if(!id)
				in.Fail(RecordName(byte) + " cannot stand for a value");
			graph.values[slot] = {Value::Kind::Reference, *id};
			return;
		}
		}
	}
}

NrbfGraph::Value NrbfRecordReader::ReadPrimitive(Primitive primitive)
{
	switch(primitive) {
	case Primitive::Boolean: {
		auto byte = in.Byte();
		if(byte > 1)
			in.Fail("a Boolean of " + std::to_string(byte));
		return {Value::Kind::Boolean, byte};
	}
	case Primitive::Int32:
		return {Value::Kind::Int32, in.Int32()};
	case Primitive::Single:
		return {Value::Kind::Single, in.Int32()};
	case Primitive::Char: {
		// One UTF-8 character.
		auto lead = in.Byte();
		std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
		in.Skip(extra);
		return {Value::Kind::Other, 0};
	}
	case Primitive::Decimal:
		in.String();
		return {Value::Kind::Other, 0};
	default:
		// Kinds the graph does not keep are skipped by size, which is exact for the fixed-size
		// kinds that get here; all that remains is that some value stood in the slot.
		in.Skip(SmallestSize(primitive));
		return {Value::Kind::Other, 0};
	}
}

void NrbfRecordReader::ResolveReferences() const
{
	// By now the cursor stands at the end, so both messages below give the stream's end as their
	// offset.
	if(!graph.Find(graph.rootId))
		in.Fail("the root object " + std::to_string(graph.rootId) + " is not in the stream");
	for(std::int32_t id : references)
		if(!graph.Find(id))
			in.Fail("a reference to object " + std::to_string(id) + ", which the stream does not hold");
}
