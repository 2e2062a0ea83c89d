#pragma once

#include "save/EventSaveData.h"
#include "save/Nrbf.h"

#include <array>
#include <cstdint>
#include <string_view>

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

// An enumeration class of the file with its lowest and highest value.
struct EnumClass {
	const char *name;
	std::int32_t low, high;
};
inline constexpr EnumClass Kingdom{"Kingdom", 0, 4};
inline constexpr EnumClass Level{"Level", 1, 3};
inline constexpr EnumClass Intensity{"Intensity", 0, 2};
inline constexpr EnumClass Mode{"Mode", 0, 1};
inline constexpr EnumClass Battle{"Battle", 0, 1};
inline constexpr EnumClass Chance{"Chance", 0, 5};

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

struct EventEnum {
	const char *name;
	const EnumClass *enumClass;
	std::int32_t EventSaveData::*field;
};
inline constexpr std::array<EventEnum, 4> EventEnums{{
	{"ActiveIntensity", &Intensity, &EventSaveData::ActiveIntensity},
	{"mode", &Mode, &EventSaveData::mode},
	{"battle", &Battle, &EventSaveData::battle},
	{"chance", &Chance, &EventSaveData::chance},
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
