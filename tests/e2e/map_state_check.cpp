// Reads the state that `fivebanners --dump-state` wrote after a new game's
// first frames and checks it, or says where a property is on the screenshot.
//
//   map_state_check STATE.json new-game KINGDOMS PER_KINGDOM
//   map_state_check STATE.json pixel NAME [NAME]
//   map_state_check STATE.json zoom HALF_HEIGHT
//   map_state_check STATE.json arrow FROM TO
//
// "new-game": every property listed once in registry order, all of them still
// in their first kingdom, exactly the player's kingdom held. "pixel": the
// reference pixel (720x1280) of a property, or the midpoint of two. "zoom":
// the camera's half-height is HALF_HEIGHT, to a thousandth. "arrow": the
// reference pixel of the centre of the arrow from FROM to TO, where it takes
// taps, and its order.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

int failures = 0;

void Expect(bool condition, const std::string &what)
{
	if(!condition) {
		std::fprintf(stderr, "FAILED: %s\n", what.c_str());
		++failures;
	}
}

int CheckNewGame(const json &state, int kingdoms, int perKingdom)
{
	const auto &properties = state.at("properties");
	const std::string player = state.at("playerKingdom");
	Expect(properties.size() == static_cast<std::size_t>(kingdoms * perKingdom),
		"the registry lists " + std::to_string(properties.size()) + " properties");
	std::map<std::string, int> byKingdom, mainByKingdom;
	int held = 0;
	for(std::size_t i = 0; i < properties.size(); ++i) {
		const auto &property = properties[i];
		const std::string name = property.at("name");
		const std::string kingdom = property.at("kingdom");
		Expect(property.at("index") == i, name + " is listed at " + std::to_string(i) + " with another index");
		Expect(property.at("originalKingdom") == kingdom, name + " changed kingdom before any battle");
		Expect(property.at("dominated") == (kingdom == player), name + " (" + kingdom + ") is "
			+ (property.at("dominated") ? "held" : "not held") + " and the player is " + player);
		Expect(property.at("level") == 1, name + " does not start at level 1");
		Expect(property.at("enemySoldiers") == 0 && property.at("soldiersToGetOut") == 0,
			name + " has soldiers on the move before any order");
		held += property.at("dominated") ? 1 : 0;
		++byKingdom[kingdom];
		mainByKingdom[kingdom] += property.at("mainProperty") ? 1 : 0;
	}
	Expect(held == perKingdom, "the player holds " + std::to_string(held) + " properties");
	Expect(byKingdom.size() == static_cast<std::size_t>(kingdoms), "not every kingdom has properties");
	for(const auto &[kingdom, count] : byKingdom) {
		Expect(count == perKingdom, kingdom + " has " + std::to_string(count) + " properties");
		Expect(mainByKingdom[kingdom] == 2, kingdom + " has " + std::to_string(mainByKingdom[kingdom]) + " castles");
	}
	Expect(state.at("day") == 1, "the game does not start on day 1");
	std::printf("state: %zu properties, %s holds %d: %s\n", properties.size(), player.c_str(), held,
		failures ? "FAILED" : "ok");
	return failures ? 1 : 0;
}

std::optional<std::pair<double, double>> Position(const json &state, const std::string &name)
{
	for(const auto &property : state.at("properties"))
		if(property.at("name") == name)
			return std::pair{property.at("position")[0].get<double>(), property.at("position")[1].get<double>()};
	std::fprintf(stderr, "no property named %s\n", name.c_str());
	return std::nullopt;
}

// Reference pixel of a world point through the dumped camera.
void PrintPixel(const json &state, double x, double y, const std::string &after = "")
{
	const auto &camera = state.at("camera");
	double perUnit = 640 / camera.at("orthographicSize").get<double>();
	std::printf("%.0f %.0f%s\n", 360 + (x - camera.at("position")[0].get<double>()) * perUnit,
		640 - (y - camera.at("position")[1].get<double>()) * perUnit, after.c_str());
}

int Pixel(const json &state, int count, char **names)
{
	double x = 0, y = 0;
	for(int i = 0; i < count; ++i) {
		auto position = Position(state, names[i]);
		if(!position)
			return 2;
		x += position->first / count;
		y += position->second / count;
	}
	PrintPixel(state, x, y);
	return 0;
}

int Arrow(const json &state, const std::string &from, const std::string &to)
{
	for(const auto &property : state.at("properties"))
		if(property.at("name") == from)
			for(const auto &arrow : property.at("arrows"))
				if(arrow.at("to") == to) {
					PrintPixel(state, arrow.at("tapAt")[0].get<double>(), arrow.at("tapAt")[1].get<double>(),
						" " + std::to_string(arrow.at("order").get<int>()));
					return 0;
				}
	std::fprintf(stderr, "no arrow from %s to %s\n", from.c_str(), to.c_str());
	return 2;
}

int Zoom(const json &state, double expected)
{
	double size = state.at("camera").at("orthographicSize").get<double>();
	std::printf("camera half-height %.3f, expected %.3f\n", size, expected);
	return std::abs(size - expected) <= 0.0015 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
	if(argc < 3) {
		std::fprintf(stderr, "usage: %s STATE.json new-game KINGDOMS PER_KINGDOM | STATE.json pixel NAME [NAME] | STATE.json zoom HALF_HEIGHT | STATE.json arrow FROM TO\n",
			argv[0]);
		return 2;
	}
	std::ifstream in(argv[1]);
	auto state = json::parse(in, nullptr, false);
	if(state.is_discarded()) {
		std::fprintf(stderr, "%s is not JSON\n", argv[1]);
		return 2;
	}
	std::string mode = argv[2];
	try {
		if(mode == "new-game" && argc == 5)
			return CheckNewGame(state, std::stoi(argv[3]), std::stoi(argv[4]));
		if(mode == "pixel" && (argc == 4 || argc == 5))
			return Pixel(state, argc - 3, argv + 3);
		if(mode == "arrow" && argc == 5)
			return Arrow(state, argv[3], argv[4]);
		if(mode == "zoom" && argc == 4)
			return Zoom(state, std::stod(argv[3]));
	}
	catch(const json::exception &error) {
		std::fprintf(stderr, "%s lacks a part: %s\n", argv[1], error.what());
		return 1;
	}
	std::fprintf(stderr, "unknown check %s\n", mode.c_str());
	return 2;
}
