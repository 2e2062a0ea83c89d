/*
 * Matches the input against the byte layout the writer would produce, moving one cursor forward
 * and counting ids in step with the writer. Records that never vary are built once with the
 * writer's own code and compared as bytes, skipping the places of ids and lengths. ReadAll takes
 * the root, then both arrays of references, then the properties and the events. Since the cursor,
 * the id counter, the known classes and the known texts are shared by every method, the reads must
 * happen in file order. Any mismatch throws, and Read turns that into an empty result.
 */
#include "save/DirectSaveReader.h"

#include "save/NrbfCursor.h"
#include "save/NrbfRecordWriter.h"

#include <bit>
#include <cstring>
#include <string>

using nrbf::Record;

namespace {

constexpr std::int32_t LibraryId = 2;

// The records whose bytes never change from one save to another, as the
// writer writes them: with 0 where an object id (and an array's length)
// goes, so that one copy serves every object.
struct FixedRecords {
	std::string prefix; // the header and the library
	std::string saveData, property, event;
	std::array<std::string, SaveSchema::ClassCount> enums;
	std::string propertiesArray, eventsArray;
};

// Uses the same record writer as a save does, so a change in how it encodes a class changes the
// expected bytes with it.
template <std::size_t N>
std::string ClassRecord(std::int32_t id, const char *name, const std::array<nrbf::MemberType, N> &members)
{
	NrbfRecordWriter out;
	out.ClassWithMembersAndTypes(id, name, members, LibraryId);
	return out.Take();
}

std::string ArrayRecord(const char *className)
{
	NrbfRecordWriter out;
	out.ClassArray(0, 0, className, LibraryId);
	return out.Take();
}

const FixedRecords &Fixed()
{
	// Built on the first call and kept, so views into these strings stay valid for every reader.
	static const FixedRecords records = [] {
		FixedRecords made;
		NrbfRecordWriter prefix;
		prefix.Header(1);
		prefix.Library(LibraryId, SaveSchema::LibraryName);
		made.prefix = prefix.Take();
		made.saveData = ClassRecord(1, "SaveData", SaveSchema::SaveDataMembers);
		made.property = ClassRecord(0, "PropertySaveData", SaveSchema::PropertySaveDataMembers);
		made.event = ClassRecord(0, "EventSaveData", SaveSchema::EventSaveDataMembers);
		// Stored by slot, the same index that EnumValue uses to look a record up.
		for(const auto *type : {&SaveSchema::KingdomClass, &SaveSchema::LevelClass, &SaveSchema::IntensityClass,
				&SaveSchema::ModeClass, &SaveSchema::BattleClass, &SaveSchema::ChanceClass})
			made.enums[type->slot] = ClassRecord(0, type->name, SaveSchema::EnumMembers);
		made.propertiesArray = ArrayRecord("PropertySaveData");
		made.eventsArray = ArrayRecord("EventSaveData");
		return made;
	}();
	return records;
}

// Where the writer puts the variable parts of a record: the object id after
// the record byte, an array's length after its shape and rank.
constexpr std::size_t IdAt = 1, AfterId = 5, ArrayLengthAt = 10, AfterArrayLength = 14;

// A property after the first, its reference in the array included.
constexpr std::size_t ShortPropertyBytes = 44;
// The 5 are a reference's record byte and its 4-byte id. The 44 are a short property record of 18
// bytes (9 of record byte and two ids, then 4 + 1 + 4 of fields) and two enum records of 13 (9 and
// a 4-byte value).
constexpr std::size_t LeastElementBytes = 5 + ShortPropertyBytes;

bool InRange(std::int32_t value, const SaveSchema::EnumClass &type)
{
	return value >= type.low && value <= type.high;
}

} // namespace

std::optional<SaveData> DirectSaveReader::Read(std::string_view bytes)
{
	try {
		return DirectSaveReader(bytes).ReadAll();
	}
	catch(const OtherLayout &) {
		return std::nullopt;
	}
}

std::int32_t DirectSaveReader::Load(const char *bytes)
{
	std::uint32_t value = 0;
	// Copied because a number may start at any byte of the file, aligned or not.
	std::memcpy(&value, bytes, 4);
	// Numbers are stored lowest byte first, so a big-endian machine swaps them.
	if constexpr(std::endian::native == std::endian::big)
		value = (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
	return static_cast<std::int32_t>(value);
}

void DirectSaveReader::Expect(std::string_view bytes)
{
	Need(bytes.size());
	if(std::memcmp(at, bytes.data(), bytes.size()) != 0)
		throw OtherLayout{};
	at += bytes.size();
}

bool DirectSaveReader::Boolean()
{
	std::uint8_t byte = Byte();
	if(byte > 1)
		throw OtherLayout{};
	return byte == 1;
}

float DirectSaveReader::Single()
{
	return std::bit_cast<float>(Int32());
}

std::string_view DirectSaveReader::String()
{
	// The general reader's rule: at most five 7-bit bytes, below 2^31.
	std::uint32_t length = 0;
	// Each byte gives 7 bits, lowest first, and its top bit says that another follows: 0xAC 0x02
	// is 44 + 2 * 128 = 300.
	for(int shift = 0;; shift += 7) {
		if(shift == 35)
			throw OtherLayout{};
		std::uint8_t part = Byte();
		// The fifth byte starts at bit 28, so anything above 0x07 would reach bit 31 or beyond.
		if(shift == 28 && part > 0x07)
			throw OtherLayout{};
		length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
		if(!(part & 0x80))
			break;
	}
	Need(length);
	// A view into the input, not a copy; the caller must copy what it keeps.
	std::string_view text(at, length);
	if(!NrbfCursor::IsValidUtf8(text))
		throw OtherLayout{};
	at += length;
	return text;
}

SaveData DirectSaveReader::ReadAll()
{
	const FixedRecords &fixed = Fixed();
	Expect(fixed.prefix);
	SaveData data;
	std::int64_t propertiesId = 0;
	std::optional<std::int64_t> eventsId;
	ReadSaveData(data, propertiesId, eventsId);

	// The arrays in the order they were met, then their elements in the
	// same order: all the properties, then all the events.
	std::int64_t firstProperty = 0, firstEvent = 0;
	// Element ids are handed out here, before any element is read. With both arrays present and 3
	// properties, the player's kingdom has used 3 and the arrays 4 and 5, so the properties are 6
	// to 8 and the events start at 9.
	std::size_t properties = ReadArray(propertiesId, fixed.propertiesArray, firstProperty);
	std::size_t events = eventsId ? ReadArray(*eventsId, fixed.eventsArray, firstEvent) : 0;

	data.properties.resize(properties);
	for(std::size_t i = 0; i < properties; ++i) {
		auto id = firstProperty + static_cast<std::int64_t>(i);
		// False means that nothing was consumed, so the full read can start at the same byte.
		if(!ReadShortProperty(data.properties[i], id))
			ReadProperty(data.properties[i], id);
	}
	// A null list stays unset, while an array of length 0 gives an empty list.
	if(eventsId) {
		data.activeEvents.emplace();
		data.activeEvents->reserve(events);
		for(std::size_t i = 0; i < events; ++i)
			data.activeEvents->push_back(ReadEvent(firstEvent + static_cast<std::int64_t>(i)));
	}
	Expect(static_cast<std::uint8_t>(Record::End));
	if(at != end)
		throw OtherLayout{};
	return data;
}

void DirectSaveReader::ReadSaveData(SaveData &data, std::int64_t &propertiesId, std::optional<std::int64_t> &eventsId)
{
	Expect(Fixed().saveData);
	data.population = Int32();
	data.happiness = Single();
	data.gold = Int32();
	data.food = Int32();
	data.building = Int32();
	data.day = Int32();
	data.playerKingdom = static_cast<Kingdom>(EnumValue(SaveSchema::KingdomClass));
	Expect(static_cast<std::uint8_t>(Record::MemberReference));
	propertiesId = NextId();
	ExpectInt32(propertiesId);
	// A null takes no id, so the counter moves only for a reference.
	std::uint8_t events = Byte();
	if(events == static_cast<std::uint8_t>(Record::MemberReference)) {
		eventsId = NextId();
		ExpectInt32(*eventsId);
	}
	else if(events != static_cast<std::uint8_t>(Record::Null))
		throw OtherLayout{};
	data.cameraX = Single();
	data.cameraY = Single();
}

// The id and the length are read between three fixed pieces of the record: byte 0, bytes 5 to 9,
// and everything from byte 14.
std::size_t DirectSaveReader::ReadArray(std::int64_t id, std::string_view record, std::int64_t &firstElement)
{
	Expect(record.substr(0, IdAt));
	ExpectInt32(id);
	Expect(record.substr(AfterId, ArrayLengthAt - AfterId));
	std::int32_t length = Int32();
	Expect(record.substr(AfterArrayLength));
	// Checked before anything is sized by it: each element needs its
	// reference and its object.
	if(length < 0 || static_cast<std::size_t>(length) > static_cast<std::size_t>(end - at) / LeastElementBytes)
		throw OtherLayout{};
	// Taken before the loop moves the counter; for an empty array it is an id that no element of
	// this array has.
	firstElement = lastId + 1;
	for(std::int32_t i = 0; i < length; ++i) {
		Expect(static_cast<std::uint8_t>(Record::MemberReference));
		ExpectInt32(NextId());
	}
	return static_cast<std::size_t>(length);
}

// An object's first record of a class carries the full description and its id is remembered; later
// ones must name that id instead. The description's own id is skipped in the comparison, since the
// fixed copy holds 0 there.
void DirectSaveReader::ObjectRecord(std::int64_t id, SaveSchema::ClassSlot slot, std::string_view fullRecord)
{
	std::int32_t &first = classRecords[slot];
	if(first != 0) {
		Expect(static_cast<std::uint8_t>(Record::ClassWithId));
		ExpectInt32(id);
		ExpectInt32(first);
		return;
	}
	Expect(fullRecord.substr(0, IdAt));
	first = Int32();
	if(first != id)
		throw OtherLayout{};
	Expect(fullRecord.substr(AfterId));
}

std::int32_t DirectSaveReader::EnumValue(const SaveSchema::EnumClass &type)
{
	// Enum objects use the same counter with the sign turned: after id 8 the next one is -9.
	ObjectRecord(-NextId(), type.slot, Fixed().enums[type.slot]);
	std::int32_t value = Int32();
	if(!InRange(value, type))
		throw OtherLayout{};
	return value;
}

bool DirectSaveReader::ReadShortProperty(PropertySaveData &property, std::int64_t id)
{
	std::int32_t propertyClass = classRecords[SaveSchema::PropertySlot];
	std::int32_t levelClass = classRecords[SaveSchema::LevelSlot];
	std::int32_t kingdomClass = classRecords[SaveSchema::KingdomSlot];
	// The short form is possible only once all three classes have been described.
	if(propertyClass == 0 || levelClass == 0 || kingdomClass == 0)
		return false;
	Need(ShortPropertyBytes);
	constexpr char shortRecord = static_cast<char>(Record::ClassWithId);
	const char *bytes = at;
	// Offsets from the property's start: its enum records begin at 18 and 31, and each holds its
	// value 9 bytes in.
	std::int32_t level = Load(bytes + 27), kingdom = Load(bytes + 40);
	if(bytes[0] != shortRecord || Load(bytes + 1) != id || Load(bytes + 5) != propertyClass
		|| static_cast<std::uint8_t>(bytes[13]) > 1
		|| bytes[18] != shortRecord || Load(bytes + 19) != -(lastId + 1) || Load(bytes + 23) != levelClass
		|| bytes[31] != shortRecord || Load(bytes + 32) != -(lastId + 2) || Load(bytes + 36) != kingdomClass
		|| !InRange(level, SaveSchema::LevelClass) || !InRange(kingdom, SaveSchema::KingdomClass))
		throw OtherLayout{};
	// Nothing is stored, and neither cursor nor counter moves, until the whole block has matched.
	property.index = Load(bytes + 9);
	property.dominated = bytes[13] == 1;
	property.soldiers = Load(bytes + 14);
	property.level = static_cast<::Level>(level);
	property.kingdom = static_cast<Kingdom>(kingdom);
	// Accounts for the two enum ids checked above, as two calls of NextId would.
	lastId += 2;
	at += ShortPropertyBytes;
	return true;
}

void DirectSaveReader::ReadProperty(PropertySaveData &property, std::int64_t id)
{
	ObjectRecord(id, SaveSchema::PropertySlot, Fixed().property);
	property.index = Int32();
	property.dominated = Boolean();
	property.soldiers = Int32();
	property.level = static_cast<::Level>(EnumValue(SaveSchema::LevelClass));
	property.kingdom = static_cast<Kingdom>(EnumValue(SaveSchema::KingdomClass));
}

EventSaveData DirectSaveReader::ReadEvent(std::int64_t id)
{
	ObjectRecord(id, SaveSchema::EventSlot, Fixed().event);
	EventSaveData event;
	for(const auto &text : SaveSchema::EventTexts)
		event.*text.field = Text();
	for(const auto &number : SaveSchema::EventDurations)
		event.*number.field = Int32();
	for(const auto &value : SaveSchema::EventEnums)
		value.set(event, EnumValue(*value.enumClass));
	for(const auto &number : SaveSchema::EventAmounts)
		event.*number.field = Int32();
	event.showInInspector = Boolean();
	return event;
}

// Only a text written out in full takes an id; a null or a repeated text leaves the counter alone.
SaveText DirectSaveReader::Text()
{
	switch(static_cast<Record>(Byte())) {
	case Record::Null:
		return nullptr;
	case Record::MemberReference: {
		// The writer refers only to a text it has already written.
		auto known = texts.find(Int32());
		if(known == texts.end())
			throw OtherLayout{};
		return known->second;
	}
	case Record::String: {
		std::int64_t id = NextId();
		ExpectInt32(id);
		SaveText text = MakeSaveText(std::string(String()));
		// Kept under its id so that later references give the same SaveText.
		texts.emplace(static_cast<std::int32_t>(id), text);
		return text;
	}
	default:
		throw OtherLayout{};
	}
}
