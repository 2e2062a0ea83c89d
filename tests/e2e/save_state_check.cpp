// Compares what a save keeps in two --dump-state files: the day, the stocks,
// the population and happiness, the player's kingdom, where the camera
// looks, each property's holder, garrison, level and kingdom, and every
// field of every running event. Exit status 1 and a line per difference
// when they differ.
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {

using nlohmann::json;

json Read(const char *file)
{
	std::ifstream in(file);
	return json::parse(in);
}

int differences = 0;

void Same(const json &a, const json &b, const std::string &where)
{
	if(a != b) {
		std::cout << where << ": " << a.dump() << " then " << b.dump() << "\n";
		++differences;
	}
}

} // namespace

int main(int argc, char **argv)
{
	if(argc != 3) {
		std::cerr << "usage: save_state_check BEFORE.json AFTER.json\n";
		return 2;
	}
	json before = Read(argv[1]), after = Read(argv[2]);
	Same(before["day"], after["day"], "day");
	for(const char *stock : {"gold", "food", "building", "population", "happiness"})
		Same(before["stocks"][stock], after["stocks"][stock], std::string("stocks.") + stock);
	Same(before["playerKingdom"], after["playerKingdom"], "playerKingdom");
	Same(before["camera"]["position"], after["camera"]["position"], "camera.position");
	Same(before["properties"].size(), after["properties"].size(), "properties");
	for(std::size_t i = 0; i < before["properties"].size() && i < after["properties"].size(); ++i)
		for(const char *field : {"index", "dominated", "soldiers", "level", "kingdom"})
			Same(before["properties"][i][field], after["properties"][i][field],
				"properties[" + std::to_string(i) + "]." + field);
	// The asset's name is the catalogue's key, not a field of the event: the
	// file does not keep it.
	json events = before["activeEvents"], loaded = after["activeEvents"];
	Same(events.size(), loaded.size(), "activeEvents");
	for(std::size_t i = 0; i < events.size() && i < loaded.size(); ++i) {
		events[i].erase("assetName");
		loaded[i].erase("assetName");
		Same(events[i], loaded[i], "activeEvents[" + std::to_string(i) + "]");
	}
	if(differences == 0)
		std::cout << "Every saved field is the same.\n";
	return differences == 0 ? 0 : 1;
}
