// The game's side of the peer test: `write FILE` writes a fixed state with the
// game's writer and prints it, `read FILE` reads a file with the game's reader
// and prints it, in the same form as SavePeer.cs; `rewrite FILE OUT` reads a
// file and writes what it read to OUT.
#include "save/SaveFileReader.h"
#include "save/SaveFileWriter.h"
#include "save/SaveSchema.h"

#include <bit>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Gives the float's bit pattern as an integer, so the two sides can be compared exactly, whatever
// their decimal formatting: 1.0 prints as 1065353216.
std::string Bits(float value)
{
	return std::to_string(std::bit_cast<std::uint32_t>(value));
}

// A null text prints without quotes and an empty one as a bare pair of quotes, so the two stay
// apart in the output.
std::string Text(const SaveText &text)
{
	return text ? "\"" + *text + "\"" : "null";
}

void Print(const SaveData &data)
{
	std::cout << "population " << data.population << "\n";
	std::cout << "happiness " << Bits(data.happiness) << "\n";
	std::cout << "gold " << data.gold << " food " << data.food << " building " << data.building << "\n";
	std::cout << "day " << data.day << " playerKingdom " << static_cast<int>(data.playerKingdom) << "\n";
	std::cout << "camera " << Bits(data.cameraX) << " " << Bits(data.cameraY) << "\n";
	std::cout << "properties " << data.properties.size() << "\n";
	for(const auto &p : data.properties)
		std::cout << "  " << p.index << " " << (p.dominated ? 1 : 0) << " " << p.soldiers << " "
			<< static_cast<int>(p.level) << " " << static_cast<int>(p.kingdom) << "\n";
	// A missing list is a different state from an empty one, which prints a count of 0.
	if(!data.activeEvents) {
		std::cout << "activeEvents null\n";
		return;
	}
	const auto &events = *data.activeEvents;
	std::cout << "activeEvents " << events.size() << "\n";
	for(std::size_t i = 0; i < events.size(); ++i) {
		const auto &e = events[i];
		std::cout << " ";
		// Texts, enums and amounts are walked through the schema's tables, so reordering a table
		// changes this output as well.
		for(const auto &text : SaveSchema::EventTexts)
			std::cout << " " << Text(e.*text.field);
		std::cout << "\n  " << e.Duration << " " << e.LeftDuration;
		for(const auto &value : SaveSchema::EventEnums)
			std::cout << " " << value.get(e);
		for(const auto &number : SaveSchema::EventAmounts)
			std::cout << " " << e.*number.field;
		std::cout << " " << (e.showInInspector ? 1 : 0) << "\n";
		// Shows whether sharing survives a round trip. For the fixed state this prints 1 for the
		// second event and 0 for the third.
		if(i > 0)
			std::cout << "  shares title with the one before: "
				<< (e.PortugueseExhibitionName == events[i - 1].PortugueseExhibitionName ? 1 : 0) << "\n";
	}
}

SaveData Fixed()
{
	SaveData data;
	data.population = -40;
	data.happiness = 99.875f;
	data.gold = 2147483647;
	// The lowest 32-bit value is written as a subtraction because 2147483648 on its own does not
	// fit an int.
	data.food = -2147483647 - 1;
	data.building = 77;
	data.day = 3;
	data.playerKingdom = Kingdom::Orange;
	data.cameraX = 1e-3f;
	data.cameraY = -250.75f;
	// Levels run 3, 2, 1, 3, 2, kingdoms 0 to 4 and soldiers 14 to 18, with the second and fourth
	// properties held.
	for(int i = 0; i < 5; ++i)
		data.properties.push_back({i, i % 2 == 1, 14 + i, static_cast<Level>(3 - i % 3), static_cast<Kingdom>(i)});
	// Mixes accented letters with a character beyond 16 bits, which takes two units in UTF-16 and
	// four bytes in UTF-8.
	auto shared = MakeSaveText("Peste na cidade 🐀, ó céus");
	data.activeEvents.emplace();
	for(int i = 0; i < 3; ++i) {
		EventSaveData event;
		event.PortugueseExhibitionName = i < 2 ? shared : MakeSaveText("Seca");
		event.EnglishExhibitionName = MakeSaveText("Plague " + std::to_string(i));
		// Null, empty and filled texts all occur, so a writer that merged null with empty would be
		// noticed.
		event.InternalName = i == 1 ? nullptr : MakeSaveText("plague");
		event.PortugueseDescription = MakeSaveText("");
		event.EnglishDescription = nullptr;
		event.Duration = 4;
		// Runs through -1, 0 and 1, which covers a negative remainder.
		event.LeftDuration = i - 1;
		event.ActiveIntensity = static_cast<Intensity>(2 - i);
		event.mode = static_cast<Mode>(i % 2);
		event.battle = static_cast<Battle>(i % 2);
		event.chance = static_cast<Chance>(i);
		event.PercentPeopleMedium = -5;
		event.PercentGoldHeavy = -25;
		event.AbsoluteFoodHeavy = -200 * i;
		event.showInInspector = i == 0;
		data.activeEvents->push_back(event);
	}
	return data;
}

} // namespace

int main(int argc, char **argv)
{
	std::string command = argc > 1 ? argv[1] : "";
	// The program's own name counts too, so rewrite with its two files makes 4 and the other
	// commands make 3.
	if(argc != (command == "rewrite" ? 4 : 3)) {
		std::cerr << "usage: save_peer read|write FILE, or save_peer rewrite FILE OUT\n";
		return 2;
	}
	if(command == "write") {
		SaveData data = Fixed();
		// Binary mode keeps line-end bytes from being translated on Windows. The stream is a
		// temporary, so the file is closed when this statement ends.
		std::ofstream(argv[2], std::ios::binary) << SaveFileWriter::Write(data);
		Print(data);
		return 0;
	}
	// A file that cannot be opened leaves the buffer empty, so the reader is given an empty
	// string.
	std::ifstream in(argv[2], std::ios::binary);
	std::stringstream bytes;
	bytes << in.rdbuf();
	auto read = SaveFileReader::Read(bytes.str());
	// Refused input exits with 1 and wrong usage with 2, so a calling script can tell them apart.
	if(!read.data) {
		std::cerr << "refused: " << read.reason << "\n";
		return 1;
	}
	if(command == "rewrite")
		std::ofstream(argv[3], std::ios::binary) << SaveFileWriter::Write(*read.data);
	else
		Print(*read.data);
	return 0;
}
