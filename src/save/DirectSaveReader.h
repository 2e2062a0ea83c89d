#pragma once

#include "save/SaveData.h"
#include "save/SaveSchema.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

// Reads a save file laid out exactly as SaveFileWriter lays it out, straight
// into a SaveData, without building the stream's object graph: the same
// records in the same order, the same class records byte for byte, and the
// ids the writer's counter hands out. That is every file this game writes,
// so loading costs one pass over the bytes.
//
// It gives up on anything else: other ids, another record order, other
// member names, a value out of range, a cut or trailing bytes. The caller
// then asks SaveFileReader's general reader, which reads any valid layout
// and says why it refuses the rest. Everything this reader accepts, the
// general reader accepts with the same result (the fuzzer checks that), so
// giving up is never a refusal of its own.
class DirectSaveReader {
public:
	static std::optional<SaveData> Read(std::string_view bytes);

private:
	explicit DirectSaveReader(std::string_view bytes) : at(bytes.data()), end(bytes.data() + bytes.size()) {}

	// Thrown at the first byte that differs from the writer's layout.
	struct OtherLayout {};

	SaveData ReadAll();
	// The root object; gives the ids its two arrays must have (none for a
	// null activeEvents).
	void ReadSaveData(SaveData &data, std::int64_t &propertiesId, std::optional<std::int64_t> &eventsId);
	// An array record and the references to its elements, which must be the
	// next ids in a row; gives its length and the first element's id.
	std::size_t ReadArray(std::int64_t id, std::string_view record, std::int64_t &firstElement);
	void ReadProperty(PropertySaveData &property, std::int64_t id);
	// A property after the first: three short records of fixed shape.
	bool ReadShortProperty(PropertySaveData &property, std::int64_t id);
	EventSaveData ReadEvent(std::int64_t id);
	// The record that opens an object of a class: full the first time, short
	// afterwards, as the writer makes it.
	void ObjectRecord(std::int64_t id, SaveSchema::ClassSlot slot, std::string_view fullRecord);
	std::int32_t EnumValue(const SaveSchema::EnumClass &type);
	SaveText Text();
	// Ids are counted in 64 bits: a count past the 32-bit range simply
	// matches no id of the file.
	std::int64_t NextId() { return ++lastId; }

	void Need(std::size_t count) const
	{
		if(static_cast<std::size_t>(end - at) < count) [[unlikely]]
			throw OtherLayout{};
	}
	std::uint8_t Byte()
	{
		Need(1);
		return static_cast<std::uint8_t>(*at++);
	}
	std::int32_t Int32()
	{
		Need(4);
		std::int32_t value = Load(at);
		at += 4;
		return value;
	}
	static std::int32_t Load(const char *bytes);
	void Expect(std::uint8_t byte)
	{
		if(Byte() != byte)
			throw OtherLayout{};
	}
	void ExpectInt32(std::int64_t value)
	{
		if(Int32() != value)
			throw OtherLayout{};
	}
	// The next bytes must be these.
	void Expect(std::string_view bytes);
	bool Boolean();
	float Single();
	std::string_view String();

	const char *at;
	const char *end;
	std::int64_t lastId = 2;
	// The id of the record that described each class first; 0 for none yet.
	std::array<std::int32_t, SaveSchema::ClassCount> classRecords{};
	// The texts read so far by id, for the references to them.
	std::unordered_map<std::int32_t, SaveText> texts;
};
