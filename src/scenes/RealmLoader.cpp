/*
 * Turns the realm's files into a checked design in two steps that share one Result. Parsing reads
 * the realm file first, which yields the names of the kingdom and lines files, then reads those
 * and appends their entries to the design. Resolving needs the complete lists, since a name in one
 * file may be defined in another; it filters duplicates and unknown names before it checks pairs
 * and reachability. Problems are gathered in the report and do not stop the load.
 */
#include "scenes/RealmLoader.h"

#include "map/PropertyManager.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <set>

using platform::DesignNode;

namespace {

// Takes the keys of one object by name and remembers which were taken, so
// that the keys nobody asked for are reported as unknown.
class Reader {
public:
	// Only a reference to the node is kept, so the node must outlive the reader.
	explicit Reader(const DesignNode &node) : node(node) { node.ExpectObject(); }
	// Unknown keys are reported when the reader goes out of scope, so every key has to be asked
	// for before then, even one whose value is not wanted.
	~Reader()
	{
		for(const DesignNode &child : node)
			if(!read.contains(child.Key()))
				child.ReportUnknown();
	}
	Reader(const Reader &) = delete;
	Reader &operator=(const Reader &) = delete;

	void Report(const std::string &reason) const { node.Report(reason); }
	bool Has(const std::string &key) const { return node.Has(key); }

	// The key counts as read even if it is absent. A missing key is reported only on a real
	// object; otherwise a node of the wrong kind would also draw one report for each required key.
	std::optional<DesignNode> Get(const std::string &key, bool required)
	{
		read.insert(key);
		auto found = node.Find(key);
		if(!found && required && node.IsObject())
			node.ReportAt(key, "is missing");
		return found;
	}

	// With the default arguments an absent key is reported and gives an empty string, which
	// callers test for to leave an entry out.
	std::string String(const std::string &key, bool required = true, std::string fallback = {})
	{
		auto value = Get(key, required);
		return value ? value->Name(fallback) : fallback;
	}

	bool Bool(const std::string &key, bool fallback)
	{
		auto value = Get(key, false);
		return value ? value->Bool(fallback) : fallback;
	}

	// Mind the order of the arguments: the fallback comes before the bounds here, but after them
	// in the node's own call. The same holds for Int.
	double Number(const std::string &key, double fallback, double min, double max, bool required = false)
	{
		auto value = Get(key, required);
		return value ? value->Number(min, max, fallback) : fallback;
	}

	std::int32_t Int(const std::string &key, std::int32_t fallback, std::int32_t min, std::int32_t max,
		bool required = false)
	{
		auto value = Get(key, required);
		return value ? value->Int(min, max, fallback) : fallback;
	}

	// True only if the key is present and reading it added no problem, which is seen by comparing
	// the report's length before and after. The point passed in is also the fallback, so a default
	// set by the caller survives an absent key.
	bool Point(const std::string &key, platform::Vector2 &point, bool required = true)
	{
		auto value = Get(key, required);
		if(!value)
			return false;
		std::size_t before = node.Report().Problems().size();
		point = value->Vector(-10000, 10000, point);
		return node.Report().Problems().size() == before;
	}

	const DesignNode &Node() const { return node; }
	const std::string &File() const { return node.File(); }

private:
	const DesignNode &node;
	std::set<std::string> read;
};

// An absent colour leaves the field at the default it already has.
void ParseColourField(Reader &reader, const std::string &key, platform::Color &colour)
{
	if(auto value = reader.Get(key, false))
		colour = value->Colour(colour);
}

// Collects the names of the kingdom and lines files without opening them. Each section gets a
// Reader in its own block, so its unknown keys are reported as that block ends, and those of the
// realm itself when the function returns.
void ParseRealm(const DesignNode &data, RealmLoader::Result &result, std::vector<std::string> &kingdomFiles,
	std::vector<std::string> &linesFiles)
{
	auto &design = result.design;
	Reader realm(data);
	if(auto world = realm.Get("world", true)) {
		Reader reader(*world);
		design.worldLeft = static_cast<float>(reader.Number("left", -20, -1000, 1000, true));
		design.worldBottom = static_cast<float>(reader.Number("bottom", -20, -1000, 1000, true));
		design.worldWidth = static_cast<float>(reader.Number("width", 40, 1, 2000, true));
		design.worldHeight = static_cast<float>(reader.Number("height", 40, 1, 2000, true));
	}
	if(auto background = realm.Get("background", true)) {
		Reader reader(*background);
		// Pictures are read through result.names instead of directly, so that they are also
		// gathered for the check that they exist.
		if(auto picture = reader.Get("picture", true))
			design.background = result.names.Name(*picture, "picture");
		reader.Point("size", design.backgroundSize);
	}
	realm.Point("propertySize", design.propertySize, false);
	design.outlineScale = static_cast<float>(realm.Number("outlineScale", 1.18, 1, 2));
	if(auto line = realm.Get("line", true)) {
		Reader reader(*line);
		if(auto picture = reader.Get("picture", true))
			design.linePicture = result.names.Name(*picture, "picture");
		design.lineWidth = static_cast<float>(reader.Number("width", 0.16, 0.01, 2));
	}
	if(auto emblem = realm.Get("emblem", false)) {
		Reader reader(*emblem);
		reader.Point("offset", design.emblemOffset, false);
		design.emblemSize = static_cast<float>(reader.Number("size", design.emblemSize, 0.05, 5));
	}
	if(auto label = realm.Get("label", false)) {
		Reader reader(*label);
		reader.Point("offset", design.labelOffset, false);
		design.labelFontSize = static_cast<float>(reader.Number("fontSize", 0.42, 0.05, 5));
		ParseColourField(reader, "allyColor", design.labelAllyColor);
		ParseColourField(reader, "enemyColor", design.labelEnemyColor);
		design.labelOutlineWidth = static_cast<float>(reader.Number("outlineWidth", design.labelOutlineWidth, 0, 1, false));
		ParseColourField(reader, "outlineColor", design.labelOutlineColor);
	}
	if(auto registry = realm.Get("registry", true))
		design.registry = PropertyManager::DesignSettings.Read(*registry, result.names);
	if(auto kingdoms = realm.Get("kingdoms", true); kingdoms && kingdoms->ExpectList())
		for(const DesignNode &entry : *kingdoms)
			if(auto file = entry.Name(); !file.empty())
				kingdomFiles.push_back(file);
	// One file, or a list of them for a map whose lines would not fit in one.
	if(auto lines = realm.Get("lines", true); lines && lines->IsList()) {
		for(const DesignNode &entry : *lines)
			if(auto file = entry.Name(); !file.empty())
				linesFiles.push_back(file);
	}
	else if(lines)
		if(auto file = lines->Name(); !file.empty())
			linesFiles.push_back(file);
	if(auto answers = realm.Get("upgradeAnswers", false); answers && answers->ExpectList())
		for(const DesignNode &entry : *answers) {
			// An answer is stored even if its name or its list is missing; just its empty member
			// names are dropped here, and the unknown ones in Resolve.
			Reader reader(entry);
			RealmDesign::UpgradeAnswer answer;
			answer.path = entry.Path();
			answer.name = reader.String("name");
			if(auto members = reader.Get("properties", true); members && members->ExpectList())
				for(const DesignNode &member : *members)
					if(auto name = member.Name(); !name.empty())
						answer.properties.push_back(name);
			design.upgradeAnswers.push_back(std::move(answer));
		}
}

// Works on the property's own Reader, so that "production" and "prices" count as read there and
// are not reported as unknown.
void ParseProduction(Reader &property, RealmDesign::Property &design)
{
	if(auto production = property.Get("production", true)) {
		Reader levels(*production);
		for(int level = 0; level < 3; ++level) {
			// Index 0 reads "level1" and index 2 reads "level3". A missing level is reported and
			// keeps its zeros, while the other levels are still read.
			std::string key = "level" + std::to_string(level + 1);
			auto entry = levels.Get(key, true);
			if(!entry)
				continue;
			Reader reader(*entry);
			auto &yield = design.production[static_cast<std::size_t>(level)];
			yield.gold = reader.Int("gold", 0, -1000, level == 1 ? 100 : 1000, true);
			yield.food = reader.Int("food", 0, -1000, 1000, true);
			yield.building = reader.Int("building", 0, -1000, 1000, true);
			// Soldiers are the one yield that may not be negative.
			yield.soldiers = reader.Int("soldiers", 0, 0, 1000, true);
		}
	}
	if(auto prices = property.Get("prices", true)) {
		Reader levels(*prices);
		for(int level = 0; level < 2; ++level) {
			// Prices start one level later than yields: index 0 reads "level2" and index 1 reads
			// "level3".
			std::string key = "level" + std::to_string(level + 2);
			auto entry = levels.Get(key, true);
			if(!entry)
				continue;
			Reader reader(*entry);
			auto &price = design.prices[static_cast<std::size_t>(level)];
			price.gold = reader.Int("gold", 0, -1000, 1000, true);
			price.food = reader.Int("food", 0, -1000, 1000, true);
			price.building = reader.Int("building", 0, -1000, 1000, true);
		}
	}
}

// A property is stored only if it is an object with a name, a known type and a readable position.
// Faults in its other values are reported but leave it in, with the defaults in their place. The
// return value tells whether it was stored.
bool ParseProperty(const DesignNode &data, Kingdom kingdom, RealmLoader::Result &result)
{
	RealmDesign::Property design;
	design.file = data.File();
	design.path = data.Path();
	design.kingdom = kingdom;
	bool sound = data.IsObject();
	{
		Reader reader(data);
		design.name = reader.String("name");
		if(auto titles = reader.Get("titles", true)) {
			Reader texts(*titles);
			design.portugueseTitle = texts.String("pt");
			design.englishTitle = texts.String("en");
		}
		auto typeName = reader.String("type");
		if(auto type = PropertyTypeFromName(typeName))
			design.type = *type;
		else {
			// An empty type name was already reported by String, so only a name that is present
			// but unknown is reported here.
			if(!typeName.empty())
				reader.Node().ReportAt("type", "unknown type '" + typeName + "'");
			sound = false;
		}
		if(!reader.Point("position", design.position))
			sound = false;
		design.mainProperty = reader.Bool("main", false);
		design.canBeAbandonedOrLostInBattle = reader.Bool("canBeAbandonedOrLostInBattle", true);
		design.dominated = reader.Bool("dominated", false);
		design.level = reader.Int("level", 1, 1, 3);
		design.happiness = static_cast<float>(reader.Number("happiness", 60, 0, 100));
		ParseProduction(reader, design);
		// The type must be read before this, as it decides whether pictures are required. After an
		// unknown type the default, Village, still stands, so no second report about missing
		// pictures follows.
		if(auto pictures = reader.Get("pictures", design.type == PropertyType::Other)) {
			// The count is checked before the loop because pictures has exactly three places and
			// the loop does not check its index.
			if(!pictures->IsList() || pictures->Size() != 3)
				pictures->Report("must list the three levels' pictures");
			else {
				std::size_t i = 0;
				for(const DesignNode &picture : *pictures)
					design.pictures[i++] = result.names.Name(picture, "picture");
			}
		}
		if(auto neighbours = reader.Get("neighbours", true); neighbours && neighbours->ExpectList())
			for(const DesignNode &entry : *neighbours) {
				Reader neighbour(entry);
				RealmDesign::Neighbour parsed;
				parsed.path = entry.Path();
				parsed.name = neighbour.String("name");
				// The marker is optional at this point because Resolve reports its absence. One
				// that cannot be read counts as absent too.
				parsed.hasMarker = neighbour.Point("marker", parsed.marker, false);
				if(!parsed.name.empty())
					design.neighbours.push_back(parsed);
			}
		design.invasion = reader.Bool("invasion", false);
		if(auto reinforcements = reader.Get("reinforcements", false)) {
			Reader help(*reinforcements);
			design.hasReinforcements = true;
			// Only a report: the property stays, and its quarters and interval are still read.
			if(design.type != PropertyType::Castle)
				help.Report("only a castle asks for reinforcements");
			if(auto quarters = help.Get("quarters", true); quarters && quarters->ExpectList())
				for(const DesignNode &quarter : *quarters)
					if(auto name = quarter.Name(); !name.empty())
						design.reinforcementQuarters.push_back(name);
			design.turnInterval = help.Int("turnInterval", 2, 1, 1000);
		}
	}
	// The name is the key for all later lookups, so a property without one cannot be kept.
	if(design.name.empty())
		sound = false;
	if(sound)
		result.design.properties.push_back(std::move(design));
	return sound;
}

} // namespace

// A result is returned even if the realm file cannot be read; the design then has its defaults,
// and Resolve reports that the realm has no property.
RealmLoader::Result RealmLoader::Load(const std::filesystem::path &mapFolder)
{
	Result result;
	Parse(mapFolder, result);
	Resolve(result);
	return result;
}

void RealmLoader::Parse(const std::filesystem::path &mapFolder, Result &result)
{
	if(auto realm = DesignNode::Load(mapFolder / "realm.json", "map/realm.json", result.report))
		Parse(*realm, mapFolder, result);
}

void RealmLoader::Parse(const DesignNode &realm, const std::filesystem::path &mapFolder, Result &result)
{
	std::vector<std::string> kingdomFiles;
	std::vector<std::string> linesFiles;
	ParseRealm(realm, result, kingdomFiles, linesFiles);
	// The listed files are named in reports beside the realm's own (map/blue.json).
	std::string beside = std::filesystem::path(realm.File()).parent_path().generic_string();
	// The slash is added only after a real folder: "map/realm.json" gives "map/" and so
	// "map/blue.json", while a bare "realm.json" leaves "blue.json" without a leading slash.
	if(!beside.empty())
		beside += "/";

	for(const auto &file : kingdomFiles) {
		auto data = DesignNode::Load(mapFolder / file, beside + file, result.report);
		if(!data)
			continue;
		Reader reader(*data);
		auto kingdomName = reader.String("kingdom");
		auto kingdom = KingdomFromName(kingdomName);
		if(!kingdom) {
			if(!kingdomName.empty())
				data->ReportAt("kingdom", "unknown kingdom '" + kingdomName + "'; its properties are left out");
			// Marks the key as read, so that properties already reported as left out are not
			// reported again as an unknown key.
			reader.Get("properties", false);
			continue;
		}
		auto properties = reader.Get("properties", true);
		if(!properties || !properties->ExpectList())
			continue;
		for(const DesignNode &property : *properties)
			ParseProperty(property, *kingdom, result);
	}

	for(const auto &linesFile : linesFiles) {
		auto lines = DesignNode::Load(mapFolder / linesFile, beside + linesFile, result.report);
		if(!lines)
			continue;
		Reader reader(*lines);
		auto entries = reader.Get("lines", true);
		if(!entries || !entries->ExpectList())
			continue;
		for(const DesignNode &entry : *entries) {
			Reader line(entry);
			RealmDesign::Line parsed{entry.File(), entry.Path(), line.String("start"), line.String("end")};
			// A line lacking either end is dropped here; String has reported it already.
			if(!parsed.start.empty() && !parsed.end.empty())
				result.design.lines.push_back(parsed);
		}
	}
}

// Expects the design just as Parse leaves it. The order of the steps matters: duplicates go first,
// then each neighbour list is filtered, and the later checks rely on both.
void RealmLoader::Resolve(Result &result)
{
	auto &design = result.design;
	auto &problems = result.report;

	// Names are the objects' identities: a second property of the same name
	// is left out, since nothing could tell the two apart.
	std::map<std::string, std::size_t> byName;
	std::vector<RealmDesign::Property> unique;
	for(auto &property : design.properties) {
		if(byName.contains(property.name)) {
			problems.Add(property.file, property.path + ".name", "a second property named '" + property.name + "'; left out");
			continue;
		}
		// The size before the push is the place the property is about to take, so the first gets
		// 0. These places hold to the end of Resolve, because no property is added or removed
		// after this loop.
		byName[property.name] = unique.size();
		unique.push_back(std::move(property));
	}
	design.properties = std::move(unique);
	// Ask this before indexing byName with a name from the data: the index operator would add an
	// unknown name with place 0, which would make it known and point it at the first property.
	auto known = [&byName](const std::string &name) { return byName.contains(name); };

	for(auto &property : design.properties) {
		std::vector<RealmDesign::Neighbour> kept;
		std::set<std::string> seen;
		for(const auto &neighbour : property.neighbours) {
			if(!known(neighbour.name)) {
				problems.Add(property.file, neighbour.path, "neighbour '" + neighbour.name + "' is never defined");
				continue;
			}
			if(neighbour.name == property.name) {
				problems.Add(property.file, neighbour.path, "a property cannot be its own neighbour");
				continue;
			}
			if(!seen.insert(neighbour.name).second) {
				problems.Add(property.file, neighbour.path, "neighbour '" + neighbour.name + "' is listed twice");
				continue;
			}
			// A missing marker does not drop the neighbour, as the link between the two properties
			// works without an arrow.
			if(!neighbour.hasMarker)
				problems.Add(property.file, neighbour.path, "no arrow-direction marker toward '" + neighbour.name + "'");
			kept.push_back(neighbour);
		}
		property.neighbours = std::move(kept);
		std::vector<std::string> quarters;
		for(const auto &quarter : property.reinforcementQuarters) {
			if(!known(quarter))
				problems.Add(property.file, property.path + ".reinforcements.quarters", "reinforcing quarter '" + quarter + "' is never defined");
			else if(design.properties[byName[quarter]].type != PropertyType::quarter)
				problems.Add(property.file, property.path + ".reinforcements.quarters", "'" + quarter + "' is not a quarter");
			else
				quarters.push_back(quarter);
		}
		property.reinforcementQuarters = std::move(quarters);
	}

	// True if `from` names `to` among its neighbours; the reverse is a separate question. `from`
	// must be a known name, and the lists must already be filtered.
	auto lists = [&](const std::string &from, const std::string &to) {
		const auto &neighbours = design.properties[byName[from]].neighbours;
		return std::any_of(neighbours.begin(), neighbours.end(),
			[&to](const RealmDesign::Neighbour &neighbour) { return neighbour.name == to; });
	};
	// A one-sided link is reported at the property that has it and stays in its list.
	for(const auto &property : design.properties)
		for(const auto &neighbour : property.neighbours)
			if(!lists(neighbour.name, property.name))
				problems.Add(property.file, neighbour.path, "'" + neighbour.name + "' is a neighbour of '" + property.name
					+ "', but does not list it back");

	// One line for each neighbour pair, and none between properties that are not neighbours.
	std::map<std::pair<std::string, std::string>, int> linesPerPair;
	std::vector<RealmDesign::Line> keptLines;
	for(const auto &line : design.lines) {
		std::string object = line.start + " - " + line.end;
		if(!known(line.start) || !known(line.end)) {
			problems.Add(line.file, line.path, object + " joins a property that is never defined");
			continue;
		}
		// Sorting the two names gives one key for both directions: "A - B" and "B - A" both count
		// under {"A", "B"}, so the second of them reaches 2 and is left out.
		auto pair = std::minmax(line.start, line.end);
		if(++linesPerPair[{pair.first, pair.second}] > 1) {
			problems.Add(line.file, line.path, object + " is a second line for this pair; left out");
			continue;
		}
		if(!lists(line.start, line.end) || !lists(line.end, line.start))
			problems.Add(line.file, line.path, object + " joins two properties that are not neighbours");
		keptLines.push_back(line);
	}
	design.lines = std::move(keptLines);
	// Taking only the smaller name's side reports each pair once and matches the sorted keys
	// above: for "A" and "B" the check runs at "A". One-sided links are passed over, since they
	// were reported earlier.
	for(const auto &property : design.properties)
		for(const auto &neighbour : property.neighbours)
			if(property.name < neighbour.name && lists(neighbour.name, property.name)
				&& !linesPerPair.contains({property.name, neighbour.name}))
				problems.Add(property.file, neighbour.path, "no line between '" + property.name + "' and its neighbour '" + neighbour.name + "'");

	for(auto &answer : design.upgradeAnswers) {
		std::vector<std::string> members;
		for(const auto &member : answer.properties)
			if(known(member))
				members.push_back(member);
			else
				problems.Add("map/realm.json", answer.path + ".properties", "property '" + member + "' is never defined");
		// An answer that loses all its members stays, with an empty list.
		answer.properties = std::move(members);
	}

	// Every property must be reachable from the first one over the neighbours.
	if(design.properties.empty()) {
		problems.Add("map/realm.json", "kingdoms", "the realm has no property");
		// The search below starts from the first property, so it cannot run on an empty list.
		return;
	}
	// A breadth-first walk from the first property, following each list in the direction it is
	// written. If A lists B and B lists C, all three are reached.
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
	// Unreached properties are reported but stay in the design.
	for(const auto &property : design.properties)
		if(!reached.contains(property.name))
			problems.Add(property.file, property.path, "'" + property.name + "' cannot be reached from '"
				+ design.properties.front().name + "' over the neighbours");

	int mainProperties = 0;
	// Each true flag adds 1, and only a sum of zero is reported.
	for(const auto &property : design.properties)
		mainProperties += property.mainProperty;
	if(mainProperties == 0)
		problems.Add("map/realm.json", "kingdoms", "the realm has no main property, so it cannot be won");
}
