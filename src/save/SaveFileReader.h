#pragma once

#include "save/NrbfGraph.h"
#include "save/SaveData.h"
#include "save/SaveSchema.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the save file's bytes back into a SaveData. The file is read whole
// (NrbfRecordReader), whatever its layout, and then only the game's own
// classes are taken from it, members found by name: a missing member, a value of the wrong kind, a null
// where an object must be, a class other than the one expected or an
// enumeration value outside its type refuses the whole file with the reason.
// Members the game does not know are passed over.
//
// Texts keep their identity: two members referring to one text object get
// the same SaveText.
class SaveFileReader {
public:
	struct Result {
		std::optional<SaveData> data;
		std::string reason; // why there is no data
	};

	static Result Read(std::string_view bytes);

private:
	explicit SaveFileReader(const NrbfGraph &graph);

	// Where a value stands, spelled out only when it is refused.
	struct Where {
		const char *array = nullptr; // properties or activeEvents, or none for the root's members
		std::size_t element = 0;
		const char *member = "";
		std::string Describe() const;
	};

	// The members of one class, looked up once per class and not per object.
	struct Slots {
		std::uint32_t classIndex = ~0u;
		std::vector<int> positions;
	};

	SaveData ReadSaveData(const NrbfGraph::Object &root);
	PropertySaveData ReadProperty(const NrbfGraph::Object &object, std::size_t element);
	EventSaveData ReadEvent(const NrbfGraph::Object &object, std::size_t element);

	// A class the file must use, remembered once matched: the objects of one
	// class share its index, so a match is one comparison after the first.
	struct Expected {
		const char *name = "";
		std::uint32_t classIndex = ~0u;
		int valuePosition = -1; // of value__, for an enumeration
	};

	const NrbfGraph::Object &Instance(const NrbfGraph::Value &value, Expected &expected, Where where);
	const NrbfGraph::Object *Array(const NrbfGraph::Value &value, bool mayBeNull, Where where) const;
	std::int32_t Int32(const NrbfGraph::Value &value, Where where) const;
	float Single(const NrbfGraph::Value &value, Where where) const;
	bool Boolean(const NrbfGraph::Value &value, Where where) const;
	std::int32_t Enum(const NrbfGraph::Value &value, const SaveSchema::EnumClass &type, Where where);
	SaveText Text(const NrbfGraph::Value &value, Where where) const;
	const std::vector<int> &Positions(Slots &slots, const NrbfGraph::Object &object,
		const std::vector<const char *> &names) const;

	const NrbfGraph &graph;
	Slots propertySlots, eventSlots;
	std::array<Expected, SaveSchema::ClassCount> expected;
	std::vector<const char *> propertyNames, eventNames;
};
