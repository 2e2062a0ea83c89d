/*
 * Holds the save-file writer and reader to a layout spelled out byte by byte, and to each other.
 * SmallState is a state and GoldenBytes the same state as bytes, so a change to one needs the
 * matching change in the other. Generated adds random states for the round trips. Much of the
 * table of broken files patches the golden bytes through Replaced, which finds its places by
 * pattern, so the golden layout also decides which record a row damages.
 */
#include "SaveBytes.h"
#include "SaveDataCompare.h"

#include "save/NrbfRecordReader.h"
#include "save/SaveFileReader.h"
#include "save/SaveFileWriter.h"
#include "save/SaveSchema.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Two properties are the fewest that show both forms of a record: the first is written with its
// class in full, the second as a short record pointing back to it. activeEvents stays unset, which
// the file holds as a null.
SaveData SmallState()
{
	SaveData data;
	data.population = 10;
	data.happiness = 100;
	data.gold = 1000;
	data.food = 900;
	data.building = 800;
	data.day = 3;
	data.playerKingdom = Kingdom::Orange;
	data.properties = {{0, true, 14, Level::Level2, Kingdom::Orange}, {1, false, 12, Level::Level1, Kingdom::Red}};
	data.cameraX = 1.5f;
	data.cameraY = -2.25f;
	return data;
}

// The enumeration object written in place the first time its class occurs.
SaveBytes &FullEnum(SaveBytes &out, std::int32_t id, const char *className, std::int32_t value)
{
	// Record 5 carries its class's description: one member, value__, with type byte 0 (a plain
	// number) and number type 8 (a 32-bit integer), in library 2. The value follows at once. Later
	// objects of the class name this record's id instead of describing it again, so the id passed
	// here must be the one they point back to.
	return out.Byte(5).I32(id).Str(className).I32(1).Str("value__").Byte(0).Byte(8).I32(2).I32(value);
}

// Ids come from one running count, here 1 to 10, which enumeration objects take negated: -3 and -7
// to -10. The two properties have theirs, 5 and 6, from the moment the array refers to them, which
// is why the level inside property 5 is already -7.
std::string GoldenBytes()
{
	SaveBytes out;
	// Header: root 1, header id -1, version 1.0.
	out.Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
	// Library 2.
	out.Byte(12).I32(2).Str("FiveBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
	// SaveData, id 1: names, type bytes, additional information, library.
	out.Byte(5).I32(1).Str("SaveData").I32(11);
	for(const char *name : {"population", "happiness", "gold", "food", "building", "day", "playerKingdom", "properties",
			"activeEvents", "cameraX", "cameraY"})
		out.Str(name);
	out.Bytes({0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0});
	// Further information comes in the order of the members, and its shape depends on the type
	// byte: a 0 is followed by one number type (8 for a 32-bit integer, 11 for a float), a 4 by a
	// class name and library id. The lone 2 after the camera's two types is the library of
	// SaveData itself.
	out.Bytes({8, 11, 8, 8, 8, 8}).Str("Kingdom").I32(2).Str("PropertySaveData[]").I32(2).Str("EventSaveData[]").I32(2);
	out.Bytes({11, 11}).I32(2);
	// Its values: population, happiness, gold, food, building, day.
	out.I32(10).F32(100).I32(1000).I32(900).I32(800).I32(3);
	// playerKingdom Orange: the first Kingdom, a full record with id -3.
	FullEnum(out, -3, "Kingdom", 4);
	// properties: a reference to the array, id 4; activeEvents: null.
	out.Byte(9).I32(4);
	out.Byte(10);
	out.F32(1.5f).F32(-2.25f);
	// The properties array 4: single-dimensional, rank 1, length 2, of
	// class PropertySaveData of library 2, then references to 5 and 6.
	out.Byte(7).I32(4).Byte(0).I32(1).I32(2).Byte(4).Str("PropertySaveData").I32(2);
	out.Byte(9).I32(5).Byte(9).I32(6);
	// PropertySaveData 5, full: index, dominated, soldiers, level, kingdom.
	out.Byte(5).I32(5).Str("PropertySaveData").I32(5).Str("index").Str("dominated").Str("soldiers").Str("level")
		.Str("kingdom");
	out.Bytes({0, 0, 0, 4, 4}).Bytes({8, 1, 8}).Str("Level").I32(2).Str("Kingdom").I32(2).I32(2);
	out.I32(0).Byte(1).I32(14);
	// Its level Level2: the first Level, full, id -7; its kingdom Orange,
	// short record -8 pointing back to the Kingdom record -3.
	FullEnum(out, -7, "Level", 2);
	out.Byte(1).I32(-8).I32(-3).I32(4);
	// PropertySaveData 6: short record pointing back to 5; its level and
	// kingdom short as well.
	out.Byte(1).I32(6).I32(5);
	out.I32(1).Byte(0).I32(12);
	out.Byte(1).I32(-9).I32(-7).I32(1);
	out.Byte(1).I32(-10).I32(-3).I32(1);
	// End of stream.
	out.Byte(11);
	return out.bytes;
}

// The names come from the caller, so that a test decides whether events share one text object or
// hold equal but separate ones. The descriptions cover two cases easily confused, an empty text
// and none at all.
EventSaveData Event(SaveText portuguese, SaveText english)
{
	EventSaveData event;
	event.PortugueseExhibitionName = std::move(portuguese);
	event.EnglishExhibitionName = std::move(english);
	event.InternalName = MakeSaveText("harvest");
	event.PortugueseDescription = MakeSaveText("");
	event.EnglishDescription = nullptr;
	event.Duration = 5;
	event.LeftDuration = 3;
	event.ActiveIntensity = Intensity::heavy;
	event.mode = Mode::UseAbsolute;
	event.battle = Battle::NotAllowed;
	event.chance = Chance::MuitoComum;
	event.PercentFoodMedium = -7;
	event.AbsoluteBuildingHeavy = -200;
	event.showInInspector = false;
	return event;
}

// The draws come in a fixed order, so a seed gives the same states on each run; the braces in
// push_back evaluate left to right and keep it so. Another standard library may still give other
// states, because std::uniform_int_distribution is free in how it maps the generator's numbers.
SaveData Generated(std::mt19937 &random, int properties, int events)
{
	auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
	SaveData data;
	data.population = any(-1000, 1000000);
	data.happiness = static_cast<float>(any(-500, 500)) / 7;
	data.gold = any(INT32_MIN, INT32_MAX);
	data.food = any(-5000, 5000);
	data.building = any(0, 9999);
	data.day = any(1, 10000);
	data.playerKingdom = static_cast<Kingdom>(any(0, 4));
	for(int i = 0; i < properties; ++i)
		data.properties.push_back({i, any(0, 1) == 1, any(INT32_MIN, INT32_MAX), static_cast<Level>(any(1, 3)),
			static_cast<Kingdom>(any(0, 4))});
	// Six choices, matched by the any(0, 5) below, so both must change together. Events that draw
	// the same entry share its object, which gives the writer texts to refer back to.
	std::vector<SaveText> texts{MakeSaveText("Colheita farta"), MakeSaveText("Peste"), MakeSaveText(""),
		MakeSaveText("Festa de São João 🎉"), MakeSaveText("Çà et là: ñandú, 騎士"), nullptr};
	if(events > 0)
		data.activeEvents.emplace();
	for(int i = 0; i < events; ++i) {
		EventSaveData event;
		for(const auto &text : SaveSchema::EventTexts)
			event.*text.field = texts[static_cast<std::size_t>(any(0, 5))];
		event.Duration = any(0, 30);
		event.LeftDuration = any(-1, 30);
		for(const auto &value : SaveSchema::EventEnums)
			value.set(event, any(value.enumClass->low, value.enumClass->high));
		for(const auto &number : SaveSchema::EventAmounts)
			event.*number.field = any(-100, 100);
		event.showInInspector = any(0, 1) == 1;
		data.activeEvents->push_back(event);
	}
	// 100000 needs 17 bits, within a float's 24, and dividing by a power of two loses none, so
	// each camera value is exact: 100 / 64 is 1.5625.
	data.cameraX = static_cast<float>(any(-100000, 100000)) / 64;
	data.cameraY = static_cast<float>(any(-100000, 100000)) / 64;
	return data;
}

// Changes the first match only, so a pattern must meet the intended record first. One that is not
// found fails the expectation and returns the bytes unchanged; the check is an EXPECT because
// gtest's ASSERT macros return without a value and do not compile in a function returning a
// string.
std::string Replaced(std::string bytes, const std::string &from, const std::string &to)
{
	auto at = bytes.find(from);
	EXPECT_NE(at, std::string::npos) << "pattern not in the bytes";
	if(at != std::string::npos)
		bytes.replace(at, from.size(), to);
	return bytes;
}

} // namespace

TEST(SaveFile, WritesTheGoldenBytesAndReadsThemBack)
{
	std::string written = SaveFileWriter::Write(SmallState());
	std::string golden = GoldenBytes();
	ASSERT_EQ(written.size(), golden.size());
	for(std::size_t i = 0; i < golden.size(); ++i)
		ASSERT_EQ(static_cast<int>(static_cast<std::uint8_t>(written[i])), static_cast<int>(static_cast<std::uint8_t>(golden[i])))
			<< "first difference at byte " << i;

	auto read = SaveFileReader::Read(golden);
	ASSERT_TRUE(read.data) << read.reason;
	ExpectSame(*read.data, SmallState());
	EXPECT_FALSE(read.data->activeEvents);
}

TEST(SaveFile, EventsWriteTextsOnceAndEnumerationsShortAfterTheFirst)
{
	SaveData data = SmallState();
	auto shared = MakeSaveText("Colheita");
	data.activeEvents = std::vector{Event(shared, MakeSaveText("Harvest")), Event(shared, MakeSaveText("Harvest"))};
	std::string bytes = SaveFileWriter::Write(data);
	auto count = [&](const std::string &pattern) {
		std::size_t found = 0;
		for(auto at = bytes.find(pattern); at != std::string::npos; at = bytes.find(pattern, at + 1))
			++found;
		return found;
	};
	// The one shared text object is written once; the two equal but separate
	// ones twice. Each class name shows twice: where the first record that
	// holds one declares the member's type (or the array its elements'), and
	// in the class's own full record; every later object is a short record.
	EXPECT_EQ(count(SaveBytes().Str("Colheita").bytes), 1u);
	EXPECT_EQ(count(SaveBytes().Str("Harvest").bytes), 2u);
	// Str puts the length in front of the pattern, so only whole texts match: EventSaveData, with
	// prefix 13, is not found inside EventSaveData[], whose prefix is 15.
	for(const char *name : {"Intensity", "Mode", "Battle", "Chance", "EventSaveData"})
		EXPECT_EQ(count(SaveBytes().Str(name).bytes), 2u) << name;

	auto read = SaveFileReader::Read(bytes);
	ASSERT_TRUE(read.data) << read.reason;
	ExpectSame(*read.data, data);
	// SaveTexts compare by object, not by words, which is why the two equal Harvest texts differ.
	const auto &events = *read.data->activeEvents;
	EXPECT_EQ(events[0].PortugueseExhibitionName, events[1].PortugueseExhibitionName) << "one object, as written";
	EXPECT_NE(events[0].EnglishExhibitionName, events[1].EnglishExhibitionName);
	EXPECT_EQ(*events[0].PortugueseDescription, "");
	EXPECT_FALSE(events[0].EnglishDescription);
}

TEST(SaveFile, GeneratedStatesSurviveWriteAndRead)
{
	std::mt19937 random(20261223);
	for(auto [properties, events] : {std::pair{0, 0}, {1, 1}, {45, 3}, {300, 12}, {7, 0}}) {
		SaveData data = Generated(random, properties, events);
		auto read = SaveFileReader::Read(SaveFileWriter::Write(data));
		ASSERT_TRUE(read.data) << read.reason;
		ExpectSame(*read.data, data);
	}
}

TEST(SaveFile, WhatIsReadWritesBackToTheSameBytes)
{
	std::mt19937 random(20261224);
	for(auto [properties, events] : {std::pair{0, 0}, {1, 0}, {0, 2}, {1, 1}, {45, 3}, {300, 12}}) {
		SaveData data = Generated(random, properties, events);
		std::string bytes = SaveFileWriter::Write(data);
		auto read = SaveFileReader::Read(bytes);
		ASSERT_TRUE(read.data) << properties << " properties, " << events << " events: " << read.reason;
		// Texts shared alike, so the same bytes again.
		EXPECT_EQ(SaveFileWriter::Write(*read.data), bytes);
	}
	SaveData empty = SmallState();
	empty.activeEvents.emplace();
	auto read = SaveFileReader::Read(SaveFileWriter::Write(empty));
	ASSERT_TRUE(read.data) << read.reason;
	EXPECT_TRUE(read.data->activeEvents && read.data->activeEvents->empty()) << "an empty list is not none";
}

// Every file one byte away from a written one is either refused with a
// reason or read to a state that writes back to a file read the same again.
TEST(SaveFile, AFileOneByteAwayIsRefusedOrReadsBackTheSame)
{
	SaveData data = SmallState();
	auto shared = MakeSaveText("Colheita");
	data.activeEvents = std::vector{Event(shared, MakeSaveText("Harvest")), Event(shared, nullptr)};
	const std::string bytes = SaveFileWriter::Write(data);
	int accepted = 0;
	// The lowest and the highest bit do different damage. On the length byte 4 of a four-letter
	// name, 0x01 gives 5, a text one byte longer, while 0x80 gives 0x84, which says that a further
	// length byte follows.
	for(std::size_t at = 0; at < bytes.size(); ++at)
		for(int flip : {0x01, 0x80}) {
			std::string changed = bytes;
			changed[at] = static_cast<char>(static_cast<std::uint8_t>(changed[at]) ^ flip);
			auto read = SaveFileReader::Read(changed);
			if(!read.data) {
				ASSERT_FALSE(read.reason.empty()) << "byte " << at << " ^ " << flip;
				continue;
			}
			++accepted;
			// The comparison is with what the writer makes of the accepted state, not with the
			// changed file, which may hold other ids than the writer would give.
			const std::string written = SaveFileWriter::Write(*read.data);
			auto again = SaveFileReader::Read(written);
			ASSERT_TRUE(again.data) << "byte " << at << " ^ " << flip << ": " << again.reason;
			ASSERT_EQ(SaveFileWriter::Write(*again.data), written) << "byte " << at;
		}
	// The values themselves (stocks, garrisons, amounts) may change freely.
	EXPECT_GT(accepted, 100);
}

TEST(SaveFile, AcceptsAnyIdsAndRecordOrder)
{
	// The same state with the arrays' elements written before the root,
	// references pointing forward and backward, ids far from consecutive,
	// and the enumerations as bare numbers.
	SaveBytes out;
	out.Byte(0).I32(900).I32(-1).I32(1).I32(0);
	out.Byte(12).I32(77).Str("Another Library, Version=1.2.3.4");
	// The member extra is no field of PropertySaveData; it has to be read past to keep the values
	// after it in step. Members are matched by name, so their order is free.
	out.Byte(5).I32(-40).Str("PropertySaveData").I32(6).Str("kingdom").Str("soldiers").Str("extra").Str("index")
		.Str("level").Str("dominated");
	out.Bytes({0, 0, 0, 0, 0, 0}).Bytes({8, 8, 8, 8, 8, 1}).I32(77);
	out.I32(4).I32(14).I32(99).I32(0).I32(2).Byte(1);
	out.Byte(16).I32(31).I32(2).Byte(9).I32(-40).Byte(9).I32(5000);
	out.Byte(5).I32(900).Str("SaveData").I32(11);
	for(const char *name : {"cameraY", "cameraX", "activeEvents", "properties", "playerKingdom", "day", "building",
			"food", "gold", "happiness", "population"})
		out.Str(name);
	// Type byte 2, for activeEvents and properties, has no further information, so eleven type
	// bytes are followed by only nine number types. The third of these makes playerKingdom a bare
	// integer, 4 for Orange, instead of an object.
	out.Bytes({0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0}).Bytes({11, 11, 8, 8, 8, 8, 8, 11, 8}).I32(77);
	out.F32(-2.25f).F32(1.5f).Byte(10).Byte(9).I32(31).I32(4).I32(3).I32(800).I32(900).I32(1000).F32(100).I32(10);
	out.Byte(1).I32(5000).I32(-40).I32(1).I32(12).I32(0).I32(1).I32(1).Byte(0);
	out.Byte(11);
	auto read = SaveFileReader::Read(out.bytes);
	ASSERT_TRUE(read.data) << read.reason;
	ExpectSame(*read.data, SmallState());
}

TEST(SaveFile, RefusesEveryCutOfAValidFile)
{
	SaveData data = SmallState();
	data.activeEvents = std::vector{Event(MakeSaveText("Seca"), MakeSaveText("Drought"))};
	std::string bytes = SaveFileWriter::Write(data);
	ASSERT_TRUE(SaveFileReader::Read(bytes).data);
	// The longest cut drops just the final byte, the end record, and even that has to be refused.
	for(std::size_t length = 0; length < bytes.size(); ++length) {
		EXPECT_FALSE(SaveFileReader::Read(bytes.substr(0, length)).data) << "cut at " << length;
	}
}

namespace {

struct Hostile {
	const char *name;
	std::string bytes;
	const char *reason;
};

// Each object stands in place as the inner member of the one before, so the file goes one level
// deeper with each. The first carries the class, depth - 1 short records follow, and a null closes
// the innermost: a depth of 200 makes one chain of 200 objects.
std::string NestedObjects(int depth)
{
	SaveBytes out;
	out.Byte(0).I32(1).I32(-1).I32(1).I32(0).Byte(12).I32(2).Str("L");
	out.Byte(5).I32(1).Str("Nest").I32(1).Str("inner").Byte(2).I32(2);
	for(int i = 2; i <= depth; ++i)
		out.Byte(1).I32(i).I32(1);
	out.Byte(10).Byte(11);
	return out.bytes;
}

std::vector<Hostile> HostileFiles()
{
	std::string golden = GoldenBytes();
	auto ref = [](std::int32_t id) { return SaveBytes().Byte(9).I32(id).bytes; };
	auto shortRecord = [](std::int32_t id, std::int32_t metadata) { return SaveBytes().Byte(1).I32(id).I32(metadata).bytes; };
	auto arrayHead = SaveBytes().Byte(7).I32(4).Byte(0).I32(1).I32(2).bytes;
	auto withArrayLength = [&](std::int32_t length) {
		return Replaced(golden, arrayHead, SaveBytes().Byte(7).I32(4).Byte(0).I32(1).I32(length).bytes);
	};
	// The match is playerKingdom's record, the only one that holds Orange in full; the Level
	// record has the same description but the value 2.
	auto kingdomValue = SaveBytes().Str("value__").Byte(0).Byte(8).I32(2).I32(4).bytes;
	// A length prefix holds seven bits a byte, lowest first, and the top bit asks for another
	// byte. FF FF FF FF 07 is thus 2^31 - 1, more than the rest of the file can fill; the other
	// row goes on to a sixth byte.
	auto libraryName = SaveBytes().Str("FiveBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null").bytes;
	std::string withEvent = SaveFileWriter::Write([] {
		SaveData data = SmallState();
		data.activeEvents = std::vector{Event(MakeSaveText("Seca"), MakeSaveText("Drought"))};
		return data;
	}());
	// substr(17) drops exactly the header, one type byte and four 32-bit numbers. In NotUtf8 the
	// literal is split after \x28, because the a that follows would be read as a further hex
	// digit.
	return {
		{"Empty", "", "empty"},
		{"NoHeader", golden.substr(17), "header"},
		{"WrongVersion", Replaced(golden, SaveBytes().I32(-1).I32(1).bytes, SaveBytes().I32(-1).I32(2).bytes), "version"},
		{"DanglingReference", Replaced(golden, ref(4), ref(99)), "object 99"},
		{"DuplicateId", Replaced(golden, shortRecord(6, 5), shortRecord(5, 5)), "twice"},
		{"IdZero", Replaced(golden, shortRecord(6, 5), shortRecord(0, 5)), "id 0"},
		{"ArrayLength2Pow31", withArrayLength(INT32_MIN), "array length"},
		{"ArrayLengthHuge", withArrayLength(INT32_MAX), "array length"},
		{"FiveByteLengthPrefix", Replaced(golden, libraryName, SaveBytes().Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).bytes
			+ "FiveBanners"), "longer than the rest"},
		{"SixByteLengthPrefix", Replaced(golden, libraryName, SaveBytes().Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})
			.bytes), "2^31"},
		{"NotUtf8", Replaced(golden, SaveBytes().Str("SaveData").bytes, SaveBytes().Str("Save\xC3\x28""ata").bytes),
			"UTF-8"},
		{"DeepNesting", NestedObjects(200), "nested"},
		{"TrailingBytes", golden + std::string(1, '\0'), "after the end"},
		{"NoEndRecord", golden.substr(0, golden.size() - 1), "ends in the middle"},
		{"WrongRootClass", Replaced(golden, SaveBytes().Str("SaveData").bytes, SaveBytes().Str("SaveGame").bytes),
			"SaveGame where a SaveData"},
		{"RootIsAnArray", Replaced(golden, SaveBytes().Byte(0).I32(1).bytes, SaveBytes().Byte(0).I32(4).bytes),
			"not an object"},
		{"EnumOutOfRange", Replaced(golden, kingdomValue, SaveBytes().Str("value__").Byte(0).Byte(8).I32(2).I32(9).bytes),
			"9, which is no Kingdom"},
		{"NullElement", Replaced(golden, ref(5), SaveBytes().Byte(10).bytes), "properties[0] is null"},
		{"MissingMember", Replaced(golden, SaveBytes().Str("gold").bytes, SaveBytes().Str("gild").bytes),
			"no member gold"},
		{"UnknownLibrary", Replaced(golden, SaveBytes().Byte(12).I32(2).bytes, SaveBytes().Byte(12).I32(3).bytes),
			"library 2"},
		{"ShortRecordBeforeItsClass", Replaced(golden, shortRecord(6, 5), shortRecord(6, 6)), "comes nowhere before"},
		{"NullRunInAClass", Replaced(golden, SaveBytes().Byte(10).F32(1.5f).bytes, SaveBytes().Byte(13).Byte(1)
			.F32(1.5f).bytes), "run of nulls"},
		{"WrongKindOfValue", Replaced(golden, SaveBytes().Bytes({0, 0, 0, 4, 4, 8, 1, 8}).bytes,
			SaveBytes().Bytes({0, 0, 0, 4, 4, 8, 1, 11}).bytes), "soldiers is not a 32-bit integer"},
		{"TextNotUtf8InAnEvent", Replaced(withEvent, SaveBytes().Str("Drought").bytes, SaveBytes().Str("Dr\xEDught")
			.bytes), "UTF-8"},
		{"MethodCallRecord", golden.substr(0, golden.size() - 1) + std::string(1, '\x15') + std::string(1, '\x0B'),
			"record type 21"},
	};
}

} // namespace

class HostileSaveFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSaveFile, IsRefusedWithItsReason)
{
	auto read = SaveFileReader::Read(GetParam().bytes);
	ASSERT_FALSE(read.data);
	EXPECT_NE(read.reason.find(GetParam().reason), std::string::npos) << read.reason;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileSaveFile, ::testing::ValuesIn(HostileFiles()),
	[](const auto &info) { return std::string(info.param.name); });
