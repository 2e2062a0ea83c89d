/*
 * Writes a SaveData breadth first: Run writes the root, then empties a queue of objects whose ids
 * were given out when they were first referred to. Writing an array queues its elements, so
 * references come before the objects they name. Arrays, elements, texts and enumeration values all
 * draw on `lastId`, so the order of calls decides the ids as well as the bytes.
 */
#include "save/SaveFileWriter.h"


namespace {

// Arrays are queued one at a time, the elements of an array as one entry covering the whole run.
enum PendingKind { PropertiesArray, EventsArray, PropertyObject, EventObject };

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

} // namespace

// Makes a new writer per call, since its counter, queue, class records and text ids belong to one
// stream.
std::string SaveFileWriter::Write(const SaveData &data)
{
	return SaveFileWriter(data).Run();
}

// With `lastId` at 5, two elements get ids 6 and 7 and 6 is returned. A count of 0 uses no id and
// queues an entry that writes nothing.
std::int32_t SaveFileWriter::Schedule(int kind, std::size_t count)
{
	pending.push_back({kind, count, lastId + 1});
	lastId += static_cast<std::int32_t>(count);
	return lastId + 1 - static_cast<std::int32_t>(count);
}

template <std::size_t N>
void SaveFileWriter::ObjectRecord(std::int32_t id, SaveSchema::ClassSlot slot, const char *className,
	const std::array<nrbf::MemberType, N> &members)
{
	// Holds the first object's own id, negative for an enumeration value; 0 can mean "none"
	// because no object gets that id.
	std::int32_t &first = classRecords[slot];
	if(first == 0) {
		first = id;
		out.ClassWithMembersAndTypes(id, className, members, LibraryId);
	}
	else
		out.ClassWithId(id, first);
}

std::string SaveFileWriter::Run()
{
	// 49 bytes a property after the first; events are few.
	out.Reserve(1024 + data.properties.size() * 49);
	out.Header(RootId);
	out.Library(LibraryId, SaveSchema::LibraryName);
	WriteSaveData();
	while(!pending.empty()) {
		// Copied before the pop, since the entry is gone afterwards and WriteArray adds to the
		// same queue.
		Pending next = pending.front();
		pending.pop_front();
		switch(next.kind) {
		case PropertiesArray:
			WriteArray(next.firstId, PropertyObject, data.properties.size(), "PropertySaveData");
			break;
		case EventsArray:
			// This kind is queued only when `activeEvents` is present, so it can be dereferenced.
			WriteArray(next.firstId, EventObject, data.activeEvents->size(), "EventSaveData");
			break;
		case PropertyObject:
			for(std::size_t i = 0; i < next.count; ++i)
				WriteProperty(data.properties[i], next.firstId + static_cast<std::int32_t>(i));
			break;
		case EventObject:
			for(std::size_t i = 0; i < next.count; ++i)
				WriteEvent((*data.activeEvents)[i], next.firstId + static_cast<std::int32_t>(i));
			break;
		}
	}
	out.End();
	return out.Take();
}

void SaveFileWriter::WriteArray(std::int32_t id, int elementKind, std::size_t length, const char *className)
{
	out.ClassArray(id, static_cast<std::int32_t>(length), className, LibraryId);
	std::int32_t first = Schedule(elementKind, length);
	// The array record announced `length` elements, so exactly that many references follow. At 5
	// bytes each, plus 44 for a short property, they make up Run's 49.
	for(std::size_t i = 0; i < length; ++i)
		out.MemberReference(first + static_cast<std::int32_t>(i));
}

void SaveFileWriter::WriteSaveData()
{
	// The values carry no names in the stream, so the calls below must follow the order of
	// SaveDataMembers.
	ObjectRecord(RootId, SaveSchema::SaveDataSlot, "SaveData", SaveSchema::SaveDataMembers);
	out.Int32(data.population);
	out.Single(data.happiness);
	out.Int32(data.gold);
	out.Int32(data.food);
	out.Int32(data.building);
	out.Int32(data.day);
	EnumValue(SaveSchema::KingdomClass, static_cast<std::int32_t>(data.playerKingdom));
	out.MemberReference(Schedule(PropertiesArray, 1));
	if(data.activeEvents)
		out.MemberReference(Schedule(EventsArray, 1));
	else
		out.Null();
	out.Single(data.cameraX);
	out.Single(data.cameraY);
}

void SaveFileWriter::WriteProperty(const PropertySaveData &property, std::int32_t id)
{
	// Once its class and both enumerations have been described, a property
	// is three short records of fixed shape: 44 bytes stored at once, the
	// bulk of any large save.
	std::int32_t propertyClass = classRecords[SaveSchema::PropertySlot];
	std::int32_t levelClass = classRecords[SaveSchema::LevelSlot];
	std::int32_t kingdomClass = classRecords[SaveSchema::KingdomSlot];
	// The first property always takes the long way below, which describes its class.
	if(propertyClass != 0 && levelClass != 0 && kingdomClass != 0) {
		constexpr char shortRecord = static_cast<char>(nrbf::Record::ClassWithId);
		// The 44 bytes are 18 for the property and 13 for each enumeration value. Nothing else may
		// go through `out` until they are filled, as growing the buffer could move it.
		char *at = out.Room(44);
		at[0] = shortRecord;
		NrbfRecordWriter::Put(at + 1, id);
		NrbfRecordWriter::Put(at + 5, propertyClass);
		NrbfRecordWriter::Put(at + 9, property.index);
		at[13] = property.dominated ? 1 : 0;
		NrbfRecordWriter::Put(at + 14, property.soldiers);
		at[18] = shortRecord;
		// Level before kingdom, as in the long way: with `lastId` at 9 they get -10 and -11.
		NrbfRecordWriter::Put(at + 19, -++lastId);
		NrbfRecordWriter::Put(at + 23, levelClass);
		NrbfRecordWriter::Put(at + 27, static_cast<std::int32_t>(property.level));
		at[31] = shortRecord;
		NrbfRecordWriter::Put(at + 32, -++lastId);
		NrbfRecordWriter::Put(at + 36, kingdomClass);
		NrbfRecordWriter::Put(at + 40, static_cast<std::int32_t>(property.kingdom));
		return;
	}
	ObjectRecord(id, SaveSchema::PropertySlot, "PropertySaveData", SaveSchema::PropertySaveDataMembers);
	out.Int32(property.index);
	out.Boolean(property.dominated);
	out.Int32(property.soldiers);
	EnumValue(SaveSchema::LevelClass, static_cast<std::int32_t>(property.level));
	EnumValue(SaveSchema::KingdomClass, static_cast<std::int32_t>(property.kingdom));
}

void SaveFileWriter::WriteEvent(const EventSaveData &event, std::int32_t id)
{
	ObjectRecord(id, SaveSchema::EventSlot, "EventSaveData", SaveSchema::EventSaveDataMembers);
	for(const auto &text : SaveSchema::EventTexts)
		Text(event.*text.field);
	for(const auto &number : SaveSchema::EventDurations)
		out.Int32(event.*number.field);
	for(const auto &value : SaveSchema::EventEnums)
		EnumValue(*value.enumClass, value.get(event));
	for(const auto &number : SaveSchema::EventAmounts)
		out.Int32(event.*number.field);
	out.Boolean(event.showInInspector);
}

void SaveFileWriter::EnumValue(const SaveSchema::EnumClass &type, std::int32_t value)
{
	ObjectRecord(-++lastId, type.slot, type.name, SaveSchema::EnumMembers);
	out.Int32(value);
}

void SaveFileWriter::Text(const SaveText &text)
{
	if(!text) {
		out.Null();
		return;
	}
	// Keyed by the text object's address, not its content, so equal texts in separate objects are
	// written separately. The id offered is used up only when the text is new.
	auto [known, isNew] = textIds.try_emplace(text.get(), lastId + 1);
	if(!isNew) {
		out.MemberReference(known->second);
		return;
	}
	out.StringObject(++lastId, *text);
}
