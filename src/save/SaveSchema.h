#pragma once

#include "save/EventSaveData.h"
#include "save/Nrbf.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

// The classes of the save file as the stream declares them: names, members
// in order and member types. The writer writes exactly these; the reader
// finds members by these names in whatever order a file gives them.
namespace SaveSchema {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Type;

// Any fixed display name of the usual form will do; readers of the file
// match classes by name, not by library.
inline constexpr std::string_view LibraryName = "FiveBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::array<MemberType, 11> SaveDataMembers{{
	{"population", Type::Primitive, Primitive::Int32},
	{"happiness", Type::Primitive, Primitive::Single},
	{"gold", Type::Primitive, Primitive::Int32},
	{"food", Type::Primitive, Primitive::Int32},
	{"building", Type::Primitive, Primitive::Int32},
	{"day", Type::Primitive, Primitive::Int32},
	{"playerKingdom", Type::Class, Primitive::Int32, "Kingdom"},
	{"properties", Type::Class, Primitive::Int32, "PropertySaveData[]"},
	{"activeEvents", Type::Class, Primitive::Int32, "EventSaveData[]"},
	{"cameraX", Type::Primitive, Primitive::Single},
	{"cameraY", Type::Primitive, Primitive::Single},
}};

inline constexpr std::array<MemberType, 5> PropertySaveDataMembers{{
	{"index", Type::Primitive, Primitive::Int32},
	{"dominated", Type::Primitive, Primitive::Boolean},
	{"soldiers", Type::Primitive, Primitive::Int32},
	{"level", Type::Class, Primitive::Int32, "Level"},
	{"kingdom", Type::Class, Primitive::Int32, "Kingdom"},
}};

inline constexpr std::array<MemberType, 1> EnumMembers{{{"value__", Type::Primitive, Primitive::Int32}}};

// The classes of the file, numbered so that the writer can remember the
// first record of each in an array.
enum ClassSlot : std::size_t { SaveDataSlot, PropertySlot, EventSlot, KingdomSlot, LevelSlot, IntensitySlot, ModeSlot,
	BattleSlot, ChanceSlot, ClassCount };

// An enumeration class of the file with its lowest and highest value.
struct EnumClass {
	const char *name;
	std::int32_t low, high;
	ClassSlot slot;
};
inline constexpr EnumClass KingdomClass{"Kingdom", 0, 4, KingdomSlot};
inline constexpr EnumClass LevelClass{"Level", 1, 3, LevelSlot};
inline constexpr EnumClass IntensityClass{"Intensity", 0, 2, IntensitySlot};
inline constexpr EnumClass ModeClass{"Mode", 0, 1, ModeSlot};
inline constexpr EnumClass BattleClass{"Battle", 0, 1, BattleSlot};
inline constexpr EnumClass ChanceClass{"Chance", 0, 5, ChanceSlot};

struct EventText {
	const char *name;
	SaveText EventSaveData::*field;
};
inline constexpr std::array<EventText, 5> EventTexts{{
	{"PortugueseExhibitionName", &EventSaveData::PortugueseExhibitionName},
	{"EnglishExhibitionName", &EventSaveData::EnglishExhibitionName},
	{"InternalName", &EventSaveData::InternalName},
	{"PortugueseDescription", &EventSaveData::PortugueseDescription},
	{"EnglishDescription", &EventSaveData::EnglishDescription},
}};

// The four enumeration members, each read and written as its 32-bit value.
struct EventEnum {
	const char *name;
	const EnumClass *enumClass;
	std::int32_t (*get)(const EventSaveData &);
	void (*set)(EventSaveData &, std::int32_t);
};
template <auto Field>
constexpr EventEnum MakeEventEnum(const char *name, const EnumClass &enumClass)
{
	using Enum = std::remove_cvref_t<decltype(EventSaveData{}.*Field)>;
	return {name, &enumClass, [](const EventSaveData &event) { return static_cast<std::int32_t>(event.*Field); },
		[](EventSaveData &event, std::int32_t value) { event.*Field = static_cast<Enum>(value); }};
}
inline constexpr std::array<EventEnum, 4> EventEnums{{
	MakeEventEnum<&EventSaveData::ActiveIntensity>("ActiveIntensity", IntensityClass),
	MakeEventEnum<&EventSaveData::mode>("mode", ModeClass),
	MakeEventEnum<&EventSaveData::battle>("battle", BattleClass),
	MakeEventEnum<&EventSaveData::chance>("chance", ChanceClass),
}};

struct EventNumber {
	const char *name;
	std::int32_t EventSaveData::*field;
};
// Duration and LeftDuration, then the fifteen percentages and nine amounts.
inline constexpr std::array<EventNumber, 2> EventDurations{{
	{"Duration", &EventSaveData::Duration},
	{"LeftDuration", &EventSaveData::LeftDuration},
}};
inline constexpr std::array<EventNumber, 24> EventAmounts{{
	{"PercentGoldLight", &EventSaveData::PercentGoldLight},
	{"PercentFoodLight", &EventSaveData::PercentFoodLight},
	{"PercentBuildingLight", &EventSaveData::PercentBuildingLight},
	{"PercentPeopleLight", &EventSaveData::PercentPeopleLight},
	{"PercentHappinessLight", &EventSaveData::PercentHappinessLight},
	{"PercentGoldMedium", &EventSaveData::PercentGoldMedium},
	{"PercentFoodMedium", &EventSaveData::PercentFoodMedium},
	{"PercentBuildingMedium", &EventSaveData::PercentBuildingMedium},
	{"PercentPeopleMedium", &EventSaveData::PercentPeopleMedium},
	{"PercentHappinessMedium", &EventSaveData::PercentHappinessMedium},
	{"PercentGoldHeavy", &EventSaveData::PercentGoldHeavy},
	{"PercentFoodHeavy", &EventSaveData::PercentFoodHeavy},
	{"PercentBuildingHeavy", &EventSaveData::PercentBuildingHeavy},
	{"PercentPeopleHeavy", &EventSaveData::PercentPeopleHeavy},
	{"PercentHappinessHeavy", &EventSaveData::PercentHappinessHeavy},
	{"AbsoluteGoldLight", &EventSaveData::AbsoluteGoldLight},
	{"AbsoluteFoodLight", &EventSaveData::AbsoluteFoodLight},
	{"AbsoluteBuildingLight", &EventSaveData::AbsoluteBuildingLight},
	{"AbsoluteGoldMedium", &EventSaveData::AbsoluteGoldMedium},
	{"AbsoluteFoodMedium", &EventSaveData::AbsoluteFoodMedium},
	{"AbsoluteBuildingMedium", &EventSaveData::AbsoluteBuildingMedium},
	{"AbsoluteGoldHeavy", &EventSaveData::AbsoluteGoldHeavy},
	{"AbsoluteFoodHeavy", &EventSaveData::AbsoluteFoodHeavy},
	{"AbsoluteBuildingHeavy", &EventSaveData::AbsoluteBuildingHeavy},
}};

// The 36 members of EventSaveData in the event's order.
constexpr std::array<MemberType, 36> MakeEventSaveDataMembers()
{
	std::array<MemberType, 36> members{};
	std::size_t at = 0;
	for(const auto &text : EventTexts)
		members[at++] = {text.name, Type::String};
	for(const auto &number : EventDurations)
		members[at++] = {number.name, Type::Primitive, Primitive::Int32};
	for(const auto &value : EventEnums)
		members[at++] = {value.name, Type::Class, Primitive::Int32, value.enumClass->name};
	for(const auto &number : EventAmounts)
		members[at++] = {number.name, Type::Primitive, Primitive::Int32};
	members[at++] = {"showInInspector", Type::Primitive, Primitive::Boolean};
	return members;
}
inline constexpr std::array<MemberType, 36> EventSaveDataMembers = MakeEventSaveDataMembers();

} // namespace SaveSchema
