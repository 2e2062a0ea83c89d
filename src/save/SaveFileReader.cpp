/*
 * Turns the bytes of a save into a SaveData in two passes: NrbfRecordReader builds an object
 * graph, then this code walks it from the root and copies out the members it knows. Each value
 * passes through a small checker that tests its kind and throws NrbfError when it does not fit;
 * Read catches that error, so one bad value discards the whole result. Class matches and member
 * positions found on the way are kept in the reader, which therefore serves one graph only.
 */
#include "save/SaveFileReader.h"

#include "save/NrbfError.h"
#include "save/NrbfRecordReader.h"
#include "save/SaveSchema.h"

#include <span>

using Value = NrbfGraph::Value;
using Object = NrbfGraph::Object;

namespace {

// Keeps the order of the table, since callers later pick members by their place in it. Only the
// pointers are copied, so the table must outlive the list.
std::vector<const char *> NamesOf(std::span<const nrbf::MemberType> members)
{
	std::vector<const char *> names;
	for(const auto &member : members)
		names.push_back(member.name);
	return names;
}

} // namespace

// Gives each class slot the name Instance compares against. The class indexes stay unset here,
// because they depend on the file and are learnt at the first match.
SaveFileReader::SaveFileReader(const NrbfGraph &graph)
	: graph(graph)
{
	expected[SaveSchema::SaveDataSlot].name = "SaveData";
	expected[SaveSchema::PropertySlot].name = "PropertySaveData";
	expected[SaveSchema::EventSlot].name = "EventSaveData";
	for(const auto *type : {&SaveSchema::KingdomClass, &SaveSchema::LevelClass, &SaveSchema::IntensityClass,
			&SaveSchema::ModeClass, &SaveSchema::BattleClass, &SaveSchema::ChanceClass})
		expected[type->slot].name = type->name;
}

SaveFileReader::Result SaveFileReader::Read(std::string_view bytes)
{
	try {
		// Declared before the reader, which holds a reference to it and must not outlive it.
		NrbfGraph graph = NrbfRecordReader::Read(bytes);
		SaveFileReader reader(graph);
		const Object *root = graph.Find(graph.rootId);
		// Wrapping the root's id as a reference sends it through the same check as any other
		// object. Instance throws when the id finds nothing or finds another class, and the
		// dereference of root below relies on that.
		Value rootValue{Value::Kind::Reference, graph.rootId};
		reader.Instance(rootValue, reader.expected[SaveSchema::SaveDataSlot], {nullptr, 0, "the root"});
		return {reader.ReadSaveData(*root), {}};
	}
	catch(const NrbfError &error) {
		// Only NrbfError becomes a reason; any other exception, such as a failed allocation,
		// passes on to the caller.
		return {std::nullopt, error.what()};
	}
}

// The array "properties", element 3 and member "level" give "properties[3].level"; with an empty
// member it is "properties[3]", and without an array just the member's name.
std::string SaveFileReader::Where::Describe() const
{
	if(!array)
		return member;
	std::string element = std::string(array) + "[" + std::to_string(this->element) + "]";
	return *member ? element + "." + member : element;
}

SaveData SaveFileReader::ReadSaveData(const Object &root)
{
	const auto &type = graph.ClassOf(root);
	// Looks the name up on every call, without the cache of Positions, as there is a single root.
	auto member = [&](const char *name) -> const Value & {
		int position = NrbfGraph::MemberPosition(type, name);
		if(position < 0)
			throw NrbfError(std::string("SaveData has no member ") + name);
		return graph.ValueAt(root, static_cast<std::size_t>(position));
	};
	auto at = [](const char *name) { return Where{nullptr, 0, name}; };

	SaveData data;
	data.population = Int32(member("population"), at("population"));
	data.happiness = Single(member("happiness"), at("happiness"));
	data.gold = Int32(member("gold"), at("gold"));
	data.food = Int32(member("food"), at("food"));
	data.building = Int32(member("building"), at("building"));
	data.day = Int32(member("day"), at("day"));
	data.playerKingdom = static_cast<Kingdom>(Enum(member("playerKingdom"), SaveSchema::KingdomClass,
		at("playerKingdom")));
	data.cameraX = Single(member("cameraX"), at("cameraX"));
	data.cameraY = Single(member("cameraY"), at("cameraY"));

	// Must be filled before the loop, because ReadProperty resolves its positions from these
	// names.
	propertyNames = NamesOf(SaveSchema::PropertySaveDataMembers);
	// Never null here: with mayBeNull false, Array throws instead.
	const Object *properties = Array(member("properties"), false, at("properties"));
	data.properties.reserve(properties->count);
	for(std::size_t i = 0; i < properties->count; ++i)
		data.properties.push_back(ReadProperty(Instance(graph.ValueAt(*properties, i), expected[SaveSchema::PropertySlot],
			{"properties", i, ""}), i));

	eventNames = NamesOf(SaveSchema::EventSaveDataMembers);
	// A null member leaves activeEvents without a value, while an array of length 0 gives an empty
	// list.
	if(const Object *events = Array(member("activeEvents"), true, at("activeEvents"))) {
		data.activeEvents.emplace();
		data.activeEvents->reserve(events->count);
		for(std::size_t i = 0; i < events->count; ++i)
			data.activeEvents->push_back(ReadEvent(Instance(graph.ValueAt(*events, i), expected[SaveSchema::EventSlot],
				{"activeEvents", i, ""}), i));
	}
	return data;
}

// Holds the positions for the last class seen. An object with another class index refills the
// list, so the returned reference is good only until the next call with the same slots.
const std::vector<int> &SaveFileReader::Positions(Slots &slots, const Object &object,
	const std::vector<const char *> &names) const
{
	if(slots.classIndex == object.classIndex)
		return slots.positions;
	const auto &type = graph.ClassOf(object);
	slots.positions.clear();
	for(const char *name : names) {
		int position = NrbfGraph::MemberPosition(type, name);
		if(position < 0)
			throw NrbfError(type.name + " has no member " + name);
		slots.positions.push_back(position);
	}
	slots.classIndex = object.classIndex;
	return slots.positions;
}

// The numbers given to value are places in PropertySaveDataMembers, so reordering that table means
// changing them too.
PropertySaveData SaveFileReader::ReadProperty(const Object &object, std::size_t element)
{
	const auto &positions = Positions(propertySlots, object, propertyNames);
	Where at{"properties", element, ""};
	auto value = [&](std::size_t member) -> const Value & {
		at.member = propertyNames[member];
		return graph.ValueAt(object, static_cast<std::size_t>(positions[member]));
	};
	PropertySaveData property;
	// Any 32-bit number passes here; SaveLoading::Mismatch later holds the index against the map.
	property.index = Int32(value(0), at);
	property.dominated = Boolean(value(1), at);
	property.soldiers = Int32(value(2), at);
	property.level = static_cast<::Level>(Enum(value(3), SaveSchema::LevelClass, at));
	property.kingdom = static_cast<Kingdom>(Enum(value(4), SaveSchema::KingdomClass, at));
	return property;
}

// Each call of next takes the following entry of EventSaveDataMembers. The loops must therefore
// run in that table's order: texts, durations, enumerations, amounts, then showInInspector. A
// field added to one of these lists needs its entry at the matching place in the table.
EventSaveData SaveFileReader::ReadEvent(const Object &object, std::size_t element)
{
	const auto &positions = Positions(eventSlots, object, eventNames);
	Where at{"activeEvents", element, ""};
	std::size_t member = 0;
	auto next = [&]() -> const Value & {
		at.member = eventNames[member];
		return graph.ValueAt(object, static_cast<std::size_t>(positions[member++]));
	};
	EventSaveData event;
	for(const auto &text : SaveSchema::EventTexts)
		event.*text.field = Text(next(), at);
	for(const auto &number : SaveSchema::EventDurations)
		event.*number.field = Int32(next(), at);
	for(const auto &value : SaveSchema::EventEnums)
		value.set(event, Enum(next(), *value.enumClass, at));
	for(const auto &number : SaveSchema::EventAmounts)
		event.*number.field = Int32(next(), at);
	event.showInInspector = Boolean(next(), at);
	return event;
}

const Object &SaveFileReader::Instance(const Value &value, Expected &type, Where where)
{
	if(value.kind == Value::Kind::Null)
		throw NrbfError(where.Describe() + " is null where a " + type.name + " must be");
	const Object *object = value.kind == Value::Kind::Reference ? graph.Find(value.bits) : nullptr;
	if(!object || object->kind != Object::Kind::Instance)
		throw NrbfError(where.Describe() + " is not an object where a " + type.name + " must be");
	// With 40 properties of one class, the first is matched by name and the other 39 stop here.
	if(object->classIndex == type.classIndex)
		return *object;
	const auto &found = graph.ClassOf(*object);
	if(found.name != type.name)
		throw NrbfError(where.Describe() + " is a " + found.name + " where a " + type.name + " must be");
	// Overwritten when an object has the right name under another index, so the value__ position
	// always belongs to the class matched last.
	type.classIndex = object->classIndex;
	type.valuePosition = NrbfGraph::MemberPosition(found, "value__");
	return *object;
}

// Checks only that the object is an array; what its elements are is left to Instance, one by one.
const Object *SaveFileReader::Array(const Value &value, bool mayBeNull, Where where) const
{
	if(value.kind == Value::Kind::Null) {
		if(mayBeNull)
			return nullptr;
		throw NrbfError(where.Describe() + " is null where an array must be");
	}
	const Object *object = value.kind == Value::Kind::Reference ? graph.Find(value.bits) : nullptr;
	if(!object || object->kind != Object::Kind::Array)
		throw NrbfError(where.Describe() + " is not an array");
	return object;
}

// The kind must match exactly: no other number is converted, even if it would fit.
std::int32_t SaveFileReader::Int32(const Value &value, Where where) const
{
	if(value.kind != Value::Kind::Int32)
		throw NrbfError(where.Describe() + " is not a 32-bit integer");
	return value.bits;
}

float SaveFileReader::Single(const Value &value, Where where) const
{
	if(value.kind != Value::Kind::Single)
		throw NrbfError(where.Describe() + " is not a single-precision number");
	return value.AsSingle();
}

bool SaveFileReader::Boolean(const Value &value, Where where) const
{
	if(value.kind != Value::Kind::Boolean)
		throw NrbfError(where.Describe() + " is not a Boolean");
	return value.bits != 0;
}

std::int32_t SaveFileReader::Enum(const Value &value, const SaveSchema::EnumClass &type, Where where)
{
	// Written in place as an object of the enumeration's class with its one
	// member value__; a writer may also give the bare number.
	std::int32_t number = 0;
	if(value.kind == Value::Kind::Int32)
		number = value.bits;
	else {
		Expected &expectedClass = expected[type.slot];
		const Object &object = Instance(value, expectedClass, where);
		// Read only after Instance, which sets the position when it matches the class; -1 means
		// the class has no such member.
		if(expectedClass.valuePosition < 0)
			throw NrbfError(where.Describe() + " is a " + type.name + " without value__");
		number = Int32(graph.ValueAt(object, static_cast<std::size_t>(expectedClass.valuePosition)), where);
	}
	// Both forms meet at this check, and the callers' casts to the enumeration types depend on it.
	// Both ends are allowed: with low 0 and high 2, 2 passes and 3 is refused.
	if(number < type.low || number > type.high)
		throw NrbfError(where.Describe() + " is " + std::to_string(number) + ", which is no " + type.name);
	return number;
}

// A null member gives a null SaveText, not an empty text.
SaveText SaveFileReader::Text(const Value &value, Where where) const
{
	if(value.kind == Value::Kind::Null)
		return nullptr;
	const Object *object = value.kind == Value::Kind::Reference ? graph.Find(value.bits) : nullptr;
	if(!object || object->kind != Object::Kind::String)
		throw NrbfError(where.Describe() + " is not a text");
	return graph.TextOf(*object);
}
