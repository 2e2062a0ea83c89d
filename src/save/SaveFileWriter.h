#pragma once

#include "save/NrbfRecordWriter.h"
#include "save/SaveData.h"
#include "save/SaveSchema.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// Writes a SaveData as the save file's stream, byte for byte in the layout
// readers of the format expect from the standard writer:
// - ids come from one counter in writing order: the root is 1, the library
//   2, then each array, array element and new text object takes the next
//   positive id when first met, each enumeration value written in place the
//   next negative one;
// - an array or element met as a member is written as a reference, and the
//   object itself later, in the order met (first in, first out);
// - the first object of each class carries the full member list, later ones
//   a short record pointing back to it;
// - a text object met again is a reference to where it was first written.
class SaveFileWriter {
public:
	static std::string Write(const SaveData &data);

private:
	explicit SaveFileWriter(const SaveData &data) : data(data) {}

	std::string Run();
	void WriteSaveData();
	// An array of objects of one class, and the references to its elements.
	void WriteArray(std::int32_t id, int elementKind, std::size_t length, const char *className);
	void WriteProperty(const PropertySaveData &property, std::int32_t id);
	void WriteEvent(const EventSaveData &event, std::int32_t id);
	void EnumValue(const SaveSchema::EnumClass &type, std::int32_t value);
	void Text(const SaveText &text);
	// The record that opens an object of a class of the file: full the first
	// time, short afterwards.
	template <std::size_t N>
	void ObjectRecord(std::int32_t id, SaveSchema::ClassSlot slot, const char *className,
		const std::array<nrbf::MemberType, N> &members);
	// New ids for `count` objects met now, to be written when their turn
	// comes; gives the first. The elements of an array are scheduled as one
	// run of consecutive ids.
	std::int32_t Schedule(int kind, std::size_t count);

	struct Pending {
		int kind;
		std::size_t count;
		std::int32_t firstId;
	};

	const SaveData &data;
	NrbfRecordWriter out;
	std::int32_t lastId = 2;
	std::deque<Pending> pending;
	// The id of the record that described each class first; 0 for none yet.
	std::array<std::int32_t, SaveSchema::ClassCount> classRecords{};
	std::unordered_map<const std::string *, std::int32_t> textIds;
};
