#include "save/SaveFileWriter.h"


namespace {

enum PendingKind { PropertiesArray, EventsArray, PropertyObject, EventObject };

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

} // namespace

std::string SaveFileWriter::Write(const SaveData &data)
{
	return SaveFileWriter(data).Run();
}

std::int32_t SaveFileWriter::Schedule(int kind, std::size_t index)
{
	pending.push_back({kind, index, ++lastId});
	return lastId;
}

template <std::size_t N>
void SaveFileWriter::ObjectRecord(std::int32_t id, SaveSchema::ClassSlot slot, const char *className,
	const std::array<nrbf::MemberType, N> &members)
{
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
	// About 50 bytes a property; events are few.
	out.Reserve(512 + data.properties.size() * 56);
	out.Header(RootId);
	out.Library(LibraryId, SaveSchema::LibraryName);
	WriteSaveData();
	while(!pending.empty()) {
		Pending next = pending.front();
		pending.pop_front();
		switch(next.kind) {
		case PropertiesArray:
			out.ClassArray(next.id, static_cast<std::int32_t>(data.properties.size()), "PropertySaveData", LibraryId);
			for(std::size_t i = 0; i < data.properties.size(); ++i)
				out.MemberReference(Schedule(PropertyObject, i));
			break;
		case EventsArray:
			out.ClassArray(next.id, static_cast<std::int32_t>(data.activeEvents->size()), "EventSaveData", LibraryId);
			for(std::size_t i = 0; i < data.activeEvents->size(); ++i)
				out.MemberReference(Schedule(EventObject, i));
			break;
		case PropertyObject:
			WriteProperty(data.properties[next.index], next.id);
			break;
		case EventObject:
			WriteEvent((*data.activeEvents)[next.index], next.id);
			break;
		}
	}
	out.End();
	return out.Take();
}

void SaveFileWriter::WriteSaveData()
{
	ObjectRecord(RootId, SaveSchema::SaveDataSlot, "SaveData", SaveSchema::SaveDataMembers);
	out.Int32(data.population);
	out.Single(data.happiness);
	out.Int32(data.gold);
	out.Int32(data.food);
	out.Int32(data.building);
	out.Int32(data.day);
	EnumValue(SaveSchema::KingdomClass, static_cast<std::int32_t>(data.playerKingdom));
	out.MemberReference(Schedule(PropertiesArray, 0));
	if(data.activeEvents)
		out.MemberReference(Schedule(EventsArray, 0));
	else
		out.Null();
	out.Single(data.cameraX);
	out.Single(data.cameraY);
}

void SaveFileWriter::WriteProperty(const PropertySaveData &property, std::int32_t id)
{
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
	auto [known, isNew] = textIds.try_emplace(text.get(), lastId + 1);
	if(!isNew) {
		out.MemberReference(known->second);
		return;
	}
	out.StringObject(++lastId, *text);
}
