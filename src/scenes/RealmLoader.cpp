#include "scenes/RealmLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <queue>
#include <set>

using nlohmann::json;

namespace {

// Reads the keys of one JSON object and remembers which were read, so the
// keys nobody asked for can be reported as unknown.
class Reader {
public:
	Reader(const json &data, std::string file, std::string object, std::vector<ContentProblem> &problems)
		: data(data), file(std::move(file)), object(std::move(object)), problems(problems)
	{
	}
	~Reader()
	{
		if(!data.is_object())
			return;
		for(const auto &[key, value] : data.items())
			if(!read.contains(key))
				Report("unknown key '" + key + "'");
	}
	Reader(const Reader &) = delete;
	Reader &operator=(const Reader &) = delete;

	void Report(const std::string &reason) const { problems.push_back({file, object, reason}); }
	bool Has(const std::string &key) const { return data.is_object() && data.contains(key); }

	const json *Get(const std::string &key, bool required)
	{
		read.insert(key);
		if(!Has(key)) {
			if(required)
				Report("'" + key + "' is missing");
			return nullptr;
		}
		return &data.at(key);
	}

	std::string String(const std::string &key, bool required = true, std::string fallback = {})
	{
		const json *value = Get(key, required);
		if(!value)
			return fallback;
		if(!value->is_string()) {
			Report("'" + key + "' is not a text");
			return fallback;
		}
		return value->get<std::string>();
	}

	bool Bool(const std::string &key, bool fallback)
	{
		const json *value = Get(key, false);
		if(!value)
			return fallback;
		if(!value->is_boolean()) {
			Report("'" + key + "' is not true or false");
			return fallback;
		}
		return value->get<bool>();
	}

	double Number(const std::string &key, double fallback, double min, double max, bool required = false)
	{
		const json *value = Get(key, required);
		if(!value)
			return fallback;
		if(!value->is_number()) {
			Report("'" + key + "' is not a number");
			return fallback;
		}
		double number = value->get<double>();
		if(number < min || number > max) {
			Report("'" + key + "' is " + value->dump() + ", outside " + Format(min) + " to " + Format(max));
			return std::clamp(number, min, max);
		}
		return number;
	}

	std::int32_t Int(const std::string &key, std::int32_t fallback, double min, double max, bool required = false)
	{
		const json *value = Get(key, required);
		if(value && value->is_number() && !value->is_number_integer()) {
			Report("'" + key + "' is not a whole number");
			return fallback;
		}
		read.erase(key);
		return static_cast<std::int32_t>(Number(key, fallback, min, max, required));
	}

	bool Point(const std::string &key, platform::Vector2 &point, bool required = true)
	{
		const json *value = Get(key, required);
		if(!value)
			return false;
		if(!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
			Report("'" + key + "' is not a point [x, y]");
			return false;
		}
		point = {(*value)[0].get<float>(), (*value)[1].get<float>()};
		return true;
	}

	const std::string &File() const { return file; }
	const std::string &Object() const { return object; }

private:
	static std::string Format(double number)
	{
		auto text = std::to_string(number);
		text.erase(text.find_last_not_of('0') + 1);
		if(!text.empty() && text.back() == '.')
			text.pop_back();
		return text;
	}

	const json &data;
	std::string file;
	std::string object;
	std::vector<ContentProblem> &problems;
	std::set<std::string> read;
};

std::optional<json> ReadJson(const std::filesystem::path &path, std::vector<ContentProblem> &problems)
{
	std::ifstream in(path);
	std::string name = path.filename().string();
	if(!in) {
		problems.push_back({name, "-", "the file is missing"});
		return std::nullopt;
	}
	try {
		auto parsed = json::parse(in);
		if(parsed.is_object())
			return parsed;
		problems.push_back({name, "-", "the file is not a JSON object"});
	}
	catch(const json::parse_error &error) {
		problems.push_back({name, "-", std::string("the file cannot be read: ") + error.what()});
	}
	return std::nullopt;
}

std::optional<platform::Color> ParseColour(const std::string &text)
{
	if((text.size() != 7 && text.size() != 9) || text[0] != '#')
		return std::nullopt;
	auto channel = [&text](std::size_t at) -> std::optional<float> {
		try {
			std::size_t used = 0;
			int value = std::stoi(text.substr(at, 2), &used, 16);
			if(used != 2)
				return std::nullopt;
			return static_cast<float>(value) / 255.0f;
		}
		catch(const std::exception &) {
			return std::nullopt;
		}
	};
	auto r = channel(1), g = channel(3), b = channel(5);
	auto a = text.size() == 9 ? channel(7) : std::optional<float>(1.0f);
	if(!r || !g || !b || !a)
		return std::nullopt;
	return platform::Color{*r, *g, *b, *a};
}

const std::vector<std::string> registryPictures{"CastleLevel1", "CastleLevel2", "CastleLevel3", "quarterLevel1",
	"quarterLevel2", "quarterLevel3", "MineLevel1", "MineLevel2", "MineLevel3", "VillageLevel1", "VillageLevel2",
	"VillageLevel3", "FarmLevel1", "FarmLevel2", "FarmLevel3", "ForestLevel1", "ForestLevel2", "ForestLevel3",
	"BlueEmblem", "RedEmblem", "PurpleEmblem", "GreenEmblem", "OrangeEmblem"};
const std::vector<std::string> registryColours{"DominatedLine", "NotDominatedLine", "NotDominatedProperty",
	"BlueOutline", "RedOutline", "GreenOutline", "OrangeOutline", "PurpleOutline"};

void ParseColourField(Reader &reader, const std::string &key, platform::Color &colour)
{
	std::string text = reader.String(key, false);
	if(text.empty())
		return;
	if(auto parsed = ParseColour(text))
		colour = *parsed;
	else
		reader.Report("'" + key + "' is not a colour #rrggbb or #rrggbbaa");
}

void ParseRegistry(const json &data, const std::string &file, RealmLoader::Result &result)
{
	auto &design = result.design;
	Reader registry(data, file, "registry", result.problems);
	if(const json *pictures = registry.Get("pictures", true)) {
		Reader reader(*pictures, file, "registry pictures", result.problems);
		for(const auto &key : registryPictures) {
			auto picture = reader.String(key);
			if(!picture.empty())
				design.pictures[key] = picture;
		}
	}
	if(const json *colours = registry.Get("colours", true)) {
		Reader reader(*colours, file, "registry colours", result.problems);
		for(const auto &key : registryColours) {
			platform::Color colour;
			bool present = reader.Has(key);
			ParseColourField(reader, key, colour);
			if(!present)
				reader.Report("'" + key + "' is missing");
			else
				design.colours[key] = colour;
		}
	}
	design.invasionChancePerProperty = static_cast<float>(
		registry.Number("invasionChancePerProperty", 0.1, 0, 1, true));
	design.soldiersLostByCastleWhenPropertyIsDefeated =
		registry.Int("soldiersLostByCastleWhenPropertyIsDefeated", 5, 0, 1000, true);
}

void ParseRealm(const json &data, const std::string &file, RealmLoader::Result &result,
	std::vector<std::string> &kingdomFiles, std::string &linesFile)
{
	auto &design = result.design;
	Reader realm(data, file, "realm", result.problems);
	if(const json *world = realm.Get("world", true)) {
		Reader reader(*world, file, "world", result.problems);
		design.worldLeft = static_cast<float>(reader.Number("left", -20, -1000, 1000, true));
		design.worldBottom = static_cast<float>(reader.Number("bottom", -20, -1000, 1000, true));
		design.worldWidth = static_cast<float>(reader.Number("width", 40, 1, 2000, true));
		design.worldHeight = static_cast<float>(reader.Number("height", 40, 1, 2000, true));
	}
	if(const json *background = realm.Get("background", true)) {
		Reader reader(*background, file, "background", result.problems);
		design.background = reader.String("picture");
		reader.Point("size", design.backgroundSize);
	}
	realm.Point("propertySize", design.propertySize, false);
	design.outlineScale = static_cast<float>(realm.Number("outlineScale", 1.18, 1, 2));
	if(const json *line = realm.Get("line", true)) {
		Reader reader(*line, file, "line", result.problems);
		design.linePicture = reader.String("picture");
		design.lineWidth = static_cast<float>(reader.Number("width", 0.16, 0.01, 2));
	}
	if(const json *emblem = realm.Get("emblem", false)) {
		Reader reader(*emblem, file, "emblem", result.problems);
		reader.Point("offset", design.emblemOffset, false);
		design.emblemSize = static_cast<float>(reader.Number("size", design.emblemSize, 0.05, 5));
	}
	if(const json *label = realm.Get("label", false)) {
		Reader reader(*label, file, "label", result.problems);
		reader.Point("offset", design.labelOffset, false);
		design.labelFontSize = static_cast<float>(reader.Number("fontSize", 0.42, 0.05, 5));
		ParseColourField(reader, "allyColor", design.labelAllyColor);
		ParseColourField(reader, "enemyColor", design.labelEnemyColor);
		design.labelOutlineWidth = static_cast<float>(reader.Number("outlineWidth", design.labelOutlineWidth, 0, 1, false));
		ParseColourField(reader, "outlineColor", design.labelOutlineColor);
	}
	if(const json *registry = realm.Get("registry", true))
		ParseRegistry(*registry, file, result);
	if(const json *kingdoms = realm.Get("kingdoms", true)) {
		if(kingdoms->is_array())
			for(const auto &entry : *kingdoms) {
				if(entry.is_string())
					kingdomFiles.push_back(entry.get<std::string>());
				else
					realm.Report("an entry of 'kingdoms' is not a file name");
			}
		else
			realm.Report("'kingdoms' is not a list of files");
	}
	linesFile = realm.String("lines");
	if(const json *answers = realm.Get("upgradeAnswers", false)) {
		if(!answers->is_array())
			realm.Report("'upgradeAnswers' is not a list");
		else
			for(const auto &entry : *answers) {
				Reader reader(entry, file, "upgrade answer", result.problems);
				RealmDesign::UpgradeAnswer answer;
				answer.name = reader.String("name");
				if(const json *members = reader.Get("properties", true); members && members->is_array())
					for(const auto &member : *members)
						if(member.is_string())
							answer.properties.push_back(member.get<std::string>());
				design.upgradeAnswers.push_back(std::move(answer));
			}
	}
}

void ParseProduction(Reader &property, RealmDesign::Property &design, std::vector<ContentProblem> &problems)
{
	if(const json *production = property.Get("production", true)) {
		Reader levels(*production, property.File(), property.Object() + " production", problems);
		for(int level = 0; level < 3; ++level) {
			std::string key = "level" + std::to_string(level + 1);
			const json *entry = levels.Get(key, true);
			if(!entry)
				continue;
			Reader reader(*entry, property.File(), property.Object() + " production " + key, problems);
			auto &yield = design.production[static_cast<std::size_t>(level)];
			yield.gold = reader.Int("gold", 0, -1000, level == 1 ? 100 : 1000, true);
			yield.food = reader.Int("food", 0, -1000, 1000, true);
			yield.building = reader.Int("building", 0, -1000, 1000, true);
			yield.soldiers = reader.Int("soldiers", 0, 0, 1000, true);
		}
	}
	if(const json *prices = property.Get("prices", true)) {
		Reader levels(*prices, property.File(), property.Object() + " prices", problems);
		for(int level = 0; level < 2; ++level) {
			std::string key = "level" + std::to_string(level + 2);
			const json *entry = levels.Get(key, true);
			if(!entry)
				continue;
			Reader reader(*entry, property.File(), property.Object() + " price of " + key, problems);
			auto &price = design.prices[static_cast<std::size_t>(level)];
			price.gold = reader.Int("gold", 0, -1000, 1000, true);
			price.food = reader.Int("food", 0, -1000, 1000, true);
			price.building = reader.Int("building", 0, -1000, 1000, true);
		}
	}
}

bool ParseProperty(const json &data, const std::string &file, Kingdom kingdom, RealmLoader::Result &result)
{
	RealmDesign::Property design;
	design.file = file;
	design.kingdom = kingdom;
	std::string object = data.is_object() && data.contains("name") && data["name"].is_string()
		? data["name"].get<std::string>()
		: "property without a name";
	std::size_t problemsBefore = result.problems.size();
	bool sound = true;
	{
		Reader reader(data, file, object, result.problems);
		design.name = reader.String("name");
		if(const json *titles = reader.Get("titles", true)) {
			Reader texts(*titles, file, object + " titles", result.problems);
			design.portugueseTitle = texts.String("pt");
			design.englishTitle = texts.String("en");
			if(texts.Has("pt") && design.portugueseTitle.find_first_not_of(' ') == std::string::npos)
				texts.Report("the Portuguese title is empty");
			if(texts.Has("en") && design.englishTitle.find_first_not_of(' ') == std::string::npos)
				texts.Report("the English title is empty");
		}
		auto typeName = reader.String("type");
		if(auto type = PropertyTypeFromName(typeName))
			design.type = *type;
		else {
			reader.Report("unknown type '" + typeName + "'");
			sound = false;
		}
		if(!reader.Point("position", design.position))
			sound = false;
		design.mainProperty = reader.Bool("main", false);
		design.canBeAbandonedOrLostInBattle = reader.Bool("canBeAbandonedOrLostInBattle", true);
		design.dominated = reader.Bool("dominated", false);
		design.level = reader.Int("level", 1, 1, 3);
		design.happiness = static_cast<float>(reader.Number("happiness", 60, 0, 100));
		ParseProduction(reader, design, result.problems);
		if(const json *pictures = reader.Get("pictures", design.type == PropertyType::Other)) {
			if(!pictures->is_array() || pictures->size() != 3)
				reader.Report("'pictures' must list the three levels' pictures");
			else
				for(std::size_t i = 0; i < 3; ++i)
					if((*pictures)[i].is_string())
						design.pictures[i] = (*pictures)[i].get<std::string>();
		}
		if(const json *neighbours = reader.Get("neighbours", true)) {
			if(!neighbours->is_array())
				reader.Report("'neighbours' is not a list");
			else
				for(const auto &entry : *neighbours) {
					Reader neighbour(entry, file, object + " neighbour", result.problems);
					RealmDesign::Neighbour parsed;
					parsed.name = neighbour.String("name");
					parsed.hasMarker = neighbour.Point("marker", parsed.marker, false);
					if(!parsed.name.empty())
						design.neighbours.push_back(parsed);
				}
		}
		design.invasion = reader.Bool("invasion", false);
		if(const json *reinforcements = reader.Get("reinforcements", false)) {
			Reader help(*reinforcements, file, object + " reinforcements", result.problems);
			design.hasReinforcements = true;
			if(design.type != PropertyType::Castle)
				help.Report("only a castle asks for reinforcements");
			if(const json *quarters = help.Get("quarters", true); quarters && quarters->is_array())
				for(const auto &quarter : *quarters)
					if(quarter.is_string())
						design.reinforcementQuarters.push_back(quarter.get<std::string>());
			design.turnInterval = help.Int("turnInterval", 2, 1, 1000);
		}
	}
	(void)problemsBefore;
	if(design.name.empty())
		sound = false;
	if(sound)
		result.design.properties.push_back(std::move(design));
	return sound;
}

} // namespace

RealmLoader::Result RealmLoader::Load(const std::filesystem::path &mapFolder)
{
	Result result;
	Parse(mapFolder, result);
	Resolve(result);
	return result;
}

void RealmLoader::Parse(const std::filesystem::path &mapFolder, Result &result)
{
	std::vector<std::string> kingdomFiles;
	std::string linesFile;
	auto realm = ReadJson(mapFolder / "realm.json", result.problems);
	if(!realm)
		return;
	ParseRealm(*realm, "realm.json", result, kingdomFiles, linesFile);

	for(const auto &file : kingdomFiles) {
		auto data = ReadJson(mapFolder / file, result.problems);
		if(!data)
			continue;
		Reader reader(*data, file, "kingdom", result.problems);
		auto kingdomName = reader.String("kingdom");
		auto kingdom = KingdomFromName(kingdomName);
		if(!kingdom) {
			reader.Report("unknown kingdom '" + kingdomName + "'; its properties are left out");
			reader.Get("properties", false);
			continue;
		}
		const json *properties = reader.Get("properties", true);
		if(!properties || !properties->is_array())
			continue;
		for(const auto &property : *properties)
			ParseProperty(property, file, *kingdom, result);
	}

	if(linesFile.empty())
		return;
	auto lines = ReadJson(mapFolder / linesFile, result.problems);
	if(!lines)
		return;
	Reader reader(*lines, linesFile, "lines", result.problems);
	const json *entries = reader.Get("lines", true);
	if(!entries || !entries->is_array())
		return;
	for(const auto &entry : *entries) {
		Reader line(entry, linesFile, "line", result.problems);
		RealmDesign::Line parsed{linesFile, line.String("start"), line.String("end")};
		if(!parsed.start.empty() && !parsed.end.empty())
			result.design.lines.push_back(parsed);
	}
}

void RealmLoader::Resolve(Result &result)
{
	auto &design = result.design;
	auto &problems = result.problems;

	// Names are the objects' identities: a second property of the same name
	// is left out, since nothing could tell the two apart.
	std::map<std::string, std::size_t> byName;
	std::vector<RealmDesign::Property> unique;
	for(auto &property : design.properties) {
		if(byName.contains(property.name)) {
			problems.push_back({property.file, property.name, "a second property of this name; left out"});
			continue;
		}
		byName[property.name] = unique.size();
		unique.push_back(std::move(property));
	}
	design.properties = std::move(unique);
	auto known = [&byName](const std::string &name) { return byName.contains(name); };

	for(auto &property : design.properties) {
		std::vector<RealmDesign::Neighbour> kept;
		std::set<std::string> seen;
		for(const auto &neighbour : property.neighbours) {
			if(!known(neighbour.name)) {
				problems.push_back({property.file, property.name, "neighbour '" + neighbour.name + "' is never defined"});
				continue;
			}
			if(neighbour.name == property.name) {
				problems.push_back({property.file, property.name, "a property cannot be its own neighbour"});
				continue;
			}
			if(!seen.insert(neighbour.name).second) {
				problems.push_back({property.file, property.name, "neighbour '" + neighbour.name + "' is listed twice"});
				continue;
			}
			if(!neighbour.hasMarker)
				problems.push_back({property.file, property.name,
					"no arrow-direction marker toward '" + neighbour.name + "'"});
			kept.push_back(neighbour);
		}
		property.neighbours = std::move(kept);
		std::vector<std::string> quarters;
		for(const auto &quarter : property.reinforcementQuarters) {
			if(!known(quarter))
				problems.push_back({property.file, property.name, "reinforcing quarter '" + quarter + "' is never defined"});
			else if(design.properties[byName[quarter]].type != PropertyType::quarter)
				problems.push_back({property.file, property.name, "'" + quarter + "' is not a quarter"});
			else
				quarters.push_back(quarter);
		}
		property.reinforcementQuarters = std::move(quarters);
	}

	auto lists = [&](const std::string &from, const std::string &to) {
		const auto &neighbours = design.properties[byName[from]].neighbours;
		return std::any_of(neighbours.begin(), neighbours.end(),
			[&to](const RealmDesign::Neighbour &neighbour) { return neighbour.name == to; });
	};
	for(const auto &property : design.properties)
		for(const auto &neighbour : property.neighbours)
			if(!lists(neighbour.name, property.name))
				problems.push_back({property.file, property.name,
					"'" + neighbour.name + "' is a neighbour, but does not list this property back"});

	// One line for each neighbour pair, and none between properties that are not neighbours.
	std::map<std::pair<std::string, std::string>, int> linesPerPair;
	std::vector<RealmDesign::Line> keptLines;
	for(const auto &line : design.lines) {
		std::string object = line.start + " - " + line.end;
		if(!known(line.start) || !known(line.end)) {
			problems.push_back({line.file, object, "joins a property that is never defined"});
			continue;
		}
		auto pair = std::minmax(line.start, line.end);
		if(++linesPerPair[{pair.first, pair.second}] > 1) {
			problems.push_back({line.file, object, "a second line for this pair; left out"});
			continue;
		}
		if(!lists(line.start, line.end) || !lists(line.end, line.start))
			problems.push_back({line.file, object, "joins two properties that are not neighbours"});
		keptLines.push_back(line);
	}
	design.lines = std::move(keptLines);
	for(const auto &property : design.properties)
		for(const auto &neighbour : property.neighbours)
			if(property.name < neighbour.name && lists(neighbour.name, property.name)
				&& !linesPerPair.contains({property.name, neighbour.name}))
				problems.push_back({property.file, property.name, "no line toward neighbour '" + neighbour.name + "'"});

	for(auto &answer : design.upgradeAnswers) {
		std::vector<std::string> members;
		for(const auto &member : answer.properties)
			if(known(member))
				members.push_back(member);
			else
				problems.push_back({"realm.json", answer.name, "property '" + member + "' is never defined"});
		answer.properties = std::move(members);
	}

	// Every property must be reachable from the first one over the neighbours.
	if(design.properties.empty()) {
		problems.push_back({"realm.json", "realm", "the realm has no property"});
		return;
	}
	std::set<std::string> reached{design.properties.front().name};
	std::queue<std::string> open;
	open.push(design.properties.front().name);
	while(!open.empty()) {
		auto name = open.front();
		open.pop();
		for(const auto &neighbour : design.properties[byName[name]].neighbours)
			if(reached.insert(neighbour.name).second)
				open.push(neighbour.name);
	}
	for(const auto &property : design.properties)
		if(!reached.contains(property.name))
			problems.push_back({property.file, property.name,
				"cannot be reached from " + design.properties.front().name + " over the neighbours"});

	int mainProperties = 0;
	for(const auto &property : design.properties)
		mainProperties += property.mainProperty;
	if(mainProperties == 0)
		problems.push_back({"realm.json", "realm", "the realm has no main property, so it cannot be won"});
}
