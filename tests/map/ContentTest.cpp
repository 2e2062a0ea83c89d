/*
 * Checks the realm that ships with the game, and what the loader reports about faulty ones. The
 * first part runs the validator over the real content, then loads the map and compares the
 * kingdoms' strength, borders and castles. The BrokenRealm part writes small JSON realms into a
 * temporary folder, loads them with RealmLoader and looks for the exact problem text. A load
 * returns a design and a report together, so a test can read either, even after a fault.
 */
#include "scenes/ContentValidator.h"
#include "scenes/RealmLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <unistd.h>

namespace {

const std::filesystem::path content = FB_CONTENT_DIR;
// The assets folder is expected beside the content folder. FB_CONTENT_DIR must not end in a slash,
// since parent_path would then only strip the slash and this would point inside the content
// folder.
const std::filesystem::path assets = content.parent_path() / "assets";

// Gives one problem per line, and an empty string for an empty list.
std::string Problems(const std::vector<platform::DesignProblem> &problems)
{
	std::string all;
	for(const auto &problem : problems)
		all += problem.Describe() + "\n";
	return all;
}

TEST(ShippedRealm, PassesTheValidator)
{
	auto problems = ContentValidator::Validate(content, assets);
	EXPECT_TRUE(problems.empty()) << Problems(problems);
}

TEST(ShippedRealm, TheValidatorReportsAPictureLargerThanTheGameDraws)
{
	// The shipped content over an assets folder whose background is a huge PNG.
	auto folder = std::filesystem::temp_directory_path() / ("fivebanners-assets-" + std::to_string(::getpid()));
	// The next step overwrites a picture, so it works on a copy and leaves the shipped assets
	// alone. The process id in the name keeps test runs at the same time apart.
	std::filesystem::copy(assets, folder, std::filesystem::copy_options::recursive);
	// The picture's name is read from the realm, so the test still holds when the shipped
	// background is renamed.
	auto background = RealmLoader::Load(content / "map").design.background;
	// Writes only the first 24 bytes of a PNG: the signature, the head of the IHDR chunk, then
	// width and height as big-endian 0x3e80, which is 16000. The explicit lengths 16 and 8 are
	// needed because the literals contain zero bytes, where a string built without a length would
	// end. The temporary stream closes at the end of the statement, before the validator reads the
	// file.
	std::ofstream(folder / background, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)
		<< std::string("\0\0\x3e\x80\0\0\x3e\x80", 8);
	auto problems = Problems(ContentValidator::Validate(content, folder));
	std::filesystem::remove_all(folder);
	EXPECT_THAT(problems, testing::HasSubstr("map/realm.json: background.picture: the picture '" + background
		+ "' is 16000x16000 pixels, larger than the 4096x4096 a picture may be"));
}

// Whichever kingdom the draw gives the player, the start is the same.
TEST(ShippedRealm, EveryKingdomStartsEquallyStrong)
{
	auto realm = RealmLoader::Load(content / "map");
	struct Strength {
		int gold = 0, food = 0, building = 0, soldiers = 0, main = 0, unabandonable = 0;
		std::map<PropertyType, int> perType;
		// The defaulted operator also supplies ==, so comparing two kingdoms covers every field,
		// the map included, and a field added later joins in by itself.
		auto operator<=>(const Strength &) const = default;
	};
	std::map<Kingdom, Strength> strength;
	for(const auto &property : realm.design.properties) {
		auto &s = strength[property.kingdom];
		// Levels count from 1 and the array from 0, so a property of level 1 reads entry 0. A
		// level of 0 would index out of range.
		const auto &yield = property.production[static_cast<std::size_t>(property.level - 1)];
		s.gold += yield.gold, s.food += yield.food, s.building += yield.building, s.soldiers += yield.soldiers;
		s.main += property.mainProperty;
		s.unabandonable += !property.canBeAbandonedOrLostInBattle;
		++s.perType[property.type];
	}
	// Checked before the loop, because operator[] there would quietly create an all-zero entry for
	// a kingdom without properties.
	ASSERT_EQ(strength.size(), 5u);
	for(Kingdom kingdom : AllKingdoms) {
		// Comparing each kingdom with Blue is enough to show that they all equal one another.
		EXPECT_TRUE(strength[kingdom] == strength[Kingdom::Blue]) << KingdomName(kingdom);
		auto &types = strength[kingdom].perType;
		EXPECT_EQ(types[PropertyType::Castle], 2);
		for(PropertyType type : {PropertyType::quarter, PropertyType::Mine, PropertyType::Farm, PropertyType::Forest,
				PropertyType::Village, PropertyType::Other})
			EXPECT_GE(types[type], 1) << KingdomName(kingdom) << " " << PropertyTypeName(type);
	}
	EXPECT_GE(realm.design.properties.size(), 40u);
}

TEST(ShippedRealm, KingdomsBorderEachOtherAndQuartersStandByCastles)
{
	auto realm = RealmLoader::Load(content / "map");
	// Neighbours are given by name, so this index finds the property behind each. It points into
	// the realm's own vector, which must stay alive and unchanged while the index is in use.
	std::map<std::string, const RealmDesign::Property *> byName;
	for(const auto &property : realm.design.properties)
		byName[property.name] = &property;

	// A set counts a neighbouring kingdom once, however many properties touch it. Each property
	// adds only to its own kingdom's entry.
	std::map<Kingdom, std::set<Kingdom>> borders;
	std::map<Kingdom, bool> quarterByCastle;
	for(const auto &property : realm.design.properties)
		for(const auto &neighbour : property.neighbours) {
			// An unknown name makes at() throw, which fails the test.
			const auto &other = *byName.at(neighbour.name);
			if(other.kingdom != property.kingdom)
				borders[property.kingdom].insert(other.kingdom);
			if(property.type == PropertyType::quarter && other.type == PropertyType::Castle
				&& other.kingdom == property.kingdom)
				quarterByCastle[property.kingdom] = true;
		}
	for(Kingdom kingdom : AllKingdoms) {
		EXPECT_EQ(borders[kingdom].size(), borders[Kingdom::Blue].size()) << KingdomName(kingdom);
		// Needed beside the comparison with Blue, since equal counts could also all be 0.
		EXPECT_FALSE(borders[kingdom].empty()) << KingdomName(kingdom);
		EXPECT_TRUE(quarterByCastle[kingdom]) << KingdomName(kingdom);
	}
}

// A realm written in the test, one broken piece at a time.
class BrokenRealm : public ::testing::Test {
protected:
	BrokenRealm()
	{
		std::random_device seed;
		// The random number gives each test a folder of its own, which the destructor removes with
		// everything in it.
		folder = std::filesystem::temp_directory_path() / ("fivebanners-realm-" + std::to_string(seed()));
		std::filesystem::create_directories(folder);
	}
	~BrokenRealm() override { std::filesystem::remove_all(folder); }

	// The stream is a temporary that closes at the end of the statement, so the file is complete
	// before anything loads it. An existing file is replaced.
	void Write(const std::string &name, const std::string &text) { std::ofstream(folder / name) << text; }

	// Builds the JSON of one sound property, a main castle that uses its name for both titles. The
	// neighbours are ready-made JSON objects joined by commas, or an empty string for none. The
	// extra text lands just before the closing brace, so it must begin with a comma, as in ,
	// "level": 4.
	static std::string Property(const std::string &name, const std::string &neighbours, const std::string &extra = "")
	{
		return R"({"name": ")" + name + R"(", "titles": {"pt": ")" + name + R"(", "en": ")" + name
			+ R"("}, "type": "Castle", "main": true, "position": [0, 0],
			"production": {"level1": {"gold": 1, "food": 1, "building": 1, "soldiers": 1},
			               "level2": {"gold": 1, "food": 1, "building": 1, "soldiers": 1},
			               "level3": {"gold": 1, "food": 1, "building": 1, "soldiers": 1}},
			"prices": {"level2": {"gold": 1, "food": 1, "building": 1}, "level3": {"gold": 1, "food": 1, "building": 1}},
			"neighbours": [)" + neighbours + "]" + extra + "}";
	}

	// Writes a whole realm of one kingdom around the given properties and lines, loads it and
	// returns the problems as text. Every call rewrites the same three files, so nothing of one
	// case reaches the next.
	std::vector<std::string> Load(const std::string &properties, const std::string &lines)
	{
		Write("realm.json", R"({"world": {"left": 0, "bottom": 0, "width": 10, "height": 10},
			"background": {"picture": "bg.svg", "size": [10, 10]}, "line": {"picture": "line.svg"},
			"registry": {"pictures": {}, "colours": {}, "invasionChancePerProperty": 0.1,
			             "soldiersLostByCastleWhenPropertyIsDefeated": 5},
			"kingdoms": ["k.json"], "lines": "lines.json"})");
		Write("k.json", R"({"kingdom": "Blue", "properties": [)" + properties + "]}");
		Write("lines.json", R"({"lines": [)" + lines + "]}");
		auto result = RealmLoader::Load(folder);
		std::vector<std::string> found;
		// The registry here has empty tables, and whatever the loader says about it has no bearing
		// on a case, so problems of realm.json whose path starts with "registry" are left out.
		// Files are reported under "map/" although this folder has another name.
		for(const auto &problem : result.report.Problems())
			if(problem.file != "map/realm.json" || problem.path.rfind("registry", 0) != 0)
				found.push_back(problem.Describe());
		return found;
	}

	std::filesystem::path folder;
};

TEST_F(BrokenRealm, ReportsEachFaultWithFileKeyPathAndReason)
{
	// These are entries for a neighbour list: a stands in B's list and points to A. The line ab
	// joins the pair once and serves both directions.
	const std::string a = R"({"name": "A", "marker": [1, 1]})";
	const std::string b = R"({"name": "B", "marker": [1, 1]})";
	const std::string c = R"({"name": "C", "marker": [1, 1]})";
	const std::string ab = R"({"start": "A", "end": "B"})";
	// An empty expected text means that the realm must load without any problem.
	struct Case {
		std::string what, properties, lines, expected;
	};
	// The cases vary a sound pair, A and B, joined by one line. Indices in the expected paths
	// count from 0 in file order: with B and then Z in A's list, Z is properties[0].neighbours[1].
	// A value out of range falls back to a default and not to the nearest bound, so happiness 140
	// becomes 60 and level 4 becomes 1. The missing English title swaps the 9 characters "en": "B"
	// for a blank name, which counts as none.
	std::vector<Case> cases{
		{"sound", Property("A", b) + "," + Property("B", a), ab, ""},
		{"asymmetric", Property("A", b) + "," + Property("B", ""), ab,
			"map/k.json: properties[0].neighbours[0]: 'B' is a neighbour of 'A', but does not list it back"},
		{"missing line", Property("A", b) + "," + Property("B", a), "", "map/k.json: properties[0].neighbours[0]: no line between 'A' and its neighbour 'B'"},
		{"doubled line", Property("A", b) + "," + Property("B", a), ab + "," + R"({"start": "B", "end": "A"})",
			"map/lines.json: lines[1]: B - A is a second line for this pair; left out"},
		{"missing marker", Property("A", R"({"name": "B"})") + "," + Property("B", a), ab,
			"map/k.json: properties[0].neighbours[0]: no arrow-direction marker toward 'B'"},
		{"unknown neighbour", Property("A", b + "," + R"({"name": "Z", "marker": [0, 0]})") + "," + Property("B", a),
			ab, "map/k.json: properties[0].neighbours[1]: neighbour 'Z' is never defined"},
		{"unknown key", Property("A", b, R"(, "colour": "red")") + "," + Property("B", a), ab,
			"map/k.json: properties[0].colour: unknown key"},
		{"out of bounds", Property("A", b, R"(, "happiness": 140)") + "," + Property("B", a), ab,
			"map/k.json: properties[0].happiness: 140 is outside 0 to 100; 60 is used"},
		{"level above 3", Property("A", b, R"(, "level": 4)") + "," + Property("B", a), ab,
			"map/k.json: properties[0].level: 4 is outside 1 to 3; 1 is used"},
		{"level 0", Property("A", b, R"(, "level": 0)") + "," + Property("B", a), ab,
			"map/k.json: properties[0].level: 0 is outside 1 to 3; 1 is used"},
		{"fractional level", Property("A", b, R"(, "level": 1.5)") + "," + Property("B", a), ab,
			"map/k.json: properties[0].level: must be a whole number, not 1.5"},
		{"missing English", Property("A", b) + "," + Property("B", a).replace(Property("B", a).find("\"en\": \"B\""), 9, "\"en\": \" \""),
			ab, "map/k.json: properties[1].titles.en: must be a name, not \" \""},
		{"unreachable", Property("A", b) + "," + Property("B", a) + "," + Property("C", ""), ab,
			"map/k.json: properties[2]: 'C' cannot be reached from 'A' over the neighbours"},
		{"line to nowhere", Property("A", b) + "," + Property("B", a), ab + "," + R"({"start": "A", "end": "Q"})",
			"map/lines.json: lines[1]: A - Q joins a property that is never defined"},
	};
	(void)c;
	for(const auto &test : cases) {
		auto problems = Load(test.properties, test.lines);
		// A fault may bring further problems with it, so a broken case only has to contain its
		// expected text; the sound one must have none.
		if(test.expected.empty())
			EXPECT_TRUE(problems.empty()) << test.what << ": " << (problems.empty() ? "" : problems.front());
		else
			EXPECT_THAT(problems, ::testing::Contains(test.expected)) << test.what;
	}
}

// A map too large for one file of each kind (bench/grid-realm's) splits a
// kingdom over several files and its lines over a list of files.
TEST_F(BrokenRealm, AKingdomAndTheLinesMaySpanSeveralFiles)
{
	const std::string a = R"({"name": "A", "marker": [1, 1]})", b = R"({"name": "B", "marker": [1, 1]})";
	Write("realm.json", R"({"world": {"left": 0, "bottom": 0, "width": 10, "height": 10},
		"background": {"picture": "bg.svg", "size": [10, 10]}, "line": {"picture": "line.svg"},
		"registry": {"pictures": {}, "colours": {}, "invasionChancePerProperty": 0.1,
		             "soldiersLostByCastleWhenPropertyIsDefeated": 5},
		"kingdoms": ["k.json", "k-2.json"], "lines": ["lines.json", "lines-2.json"]})");
	// A lists B and C, which stand in the second file, so neighbours can be resolved only once all
	// of the kingdom's files are read.
	Write("k.json", R"({"kingdom": "Blue", "properties": [)" + Property("A", b + "," + R"({"name": "C", "marker": [1, 1]})") + "]}");
	Write("k-2.json", R"({"kingdom": "Blue", "properties": [)" + Property("B", a) + "," + Property("C", a) + "]}");
	Write("lines.json", R"({"lines": [{"start": "A", "end": "B"}]})");
	Write("lines-2.json", R"({"lines": [{"start": "A", "end": "C"}]})");
	auto result = RealmLoader::Load(folder);
	std::vector<std::string> found;
	for(const auto &problem : result.report.Problems())
		if(problem.file != "map/realm.json" || problem.path.rfind("registry", 0) != 0)
			found.push_back(problem.Describe());
	// Naming Blue in both files must not count as a fault either.
	EXPECT_THAT(found, ::testing::IsEmpty());
	EXPECT_EQ(result.design.properties.size(), 3u);
	EXPECT_EQ(result.design.lines.size(), 2u);
}

TEST_F(BrokenRealm, AMissingOrUnreadableFileIsReportedAsUnreadable)
{
	auto missing = RealmLoader::Load(folder / "nowhere");
	ASSERT_FALSE(missing.report.Empty());
	EXPECT_EQ(missing.report.Problems().front().Describe(), "map/realm.json: the file is missing");
	// A missing file and one that does not parse both count as unreadable, one entry each.
	EXPECT_EQ(missing.report.Unreadable().size(), 1u);

	Write("realm.json", "{ not json");
	auto broken = RealmLoader::Load(folder);
	ASSERT_FALSE(broken.report.Empty());
	// Only a part of the reason is compared, which leaves the rest of its wording free.
	EXPECT_NE(broken.report.Problems().front().reason.find("not valid JSON"), std::string::npos);
	EXPECT_EQ(broken.report.Unreadable().size(), 1u);
	EXPECT_TRUE(broken.design.properties.empty());
}

} // namespace
