#include "scenes/EventCatalogue.h"

#include "platform/JsonFile.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <set>

using nlohmann::json;

namespace {

// Reports to one entry's place in the catalogue.
struct Place {
	const std::string &file;
	std::string object;
	std::vector<ContentProblem> &problems;

	void Report(const std::string &reason) const { problems.push_back({file, object, reason}); }
};

void ReportUnknownKeys(const json &data, std::initializer_list<std::string_view> known, const Place &place,
	const std::string &prefix = {})
{
	for(const auto &[key, value] : data.items())
		if(std::find(known.begin(), known.end(), key) == known.end())
			place.Report("unknown key '" + prefix + key + "'");
}

// A text in both languages: {"pt": ..., "en": ...}, neither empty.
void ReadTexts(const json &entry, const std::string &key, std::string &portuguese, std::string &english,
	const Place &place)
{
	auto found = entry.find(key);
	if(found == entry.end() || !found->is_object()) {
		place.Report("'" + key + "' must give the Portuguese and the English text (\"pt\", \"en\")");
		return;
	}
	ReportUnknownKeys(*found, {"pt", "en"}, place, key + ".");
	for(auto [language, target] : {std::pair{"pt", &portuguese}, std::pair{"en", &english}}) {
		auto text = found->find(language);
		if(text == found->end() || !text->is_string() || text->get<std::string>().empty())
			place.Report("'" + key + "." + language + "' is missing or empty");
		else
			*target = text->get<std::string>();
	}
}

std::int32_t ReadInt(const json &data, const std::string &key, std::int32_t low, std::int32_t high,
	std::int32_t fallback, const Place &place)
{
	auto found = data.find(key);
	if(found == data.end())
		return fallback;
	if(!found->is_number_integer()) {
		place.Report("'" + key + "' is not a whole number");
		return fallback;
	}
	auto value = found->get<std::int64_t>();
	if(value < low || value > high) {
		place.Report("'" + key + "' is " + std::to_string(value) + ", outside " + std::to_string(low) + " to "
			+ std::to_string(high));
		return fallback;
	}
	return static_cast<std::int32_t>(value);
}

template <class Enum, std::size_t Count>
Enum ReadName(const json &entry, const std::string &key, const EnumNames<Enum, Count> &names, Enum fallback,
	const Place &place)
{
	auto found = entry.find(key);
	if(found == entry.end())
		return fallback;
	if(found->is_string())
		if(auto value = names.FromName(found->get<std::string>()))
			return *value;
	std::string allowed;
	for(auto name : names.All())
		allowed += (allowed.empty() ? "" : ", ") + std::string(name);
	place.Report("'" + key + "' must be one of " + allowed);
	return fallback;
}

// One intensity's figures: {"gold": 10, "food": -5, ...}. The fields it
// fills are chosen by the entry's mode, in the order gold, food, building,
// people, happiness.
std::array<std::int32_t, 5> ReadIntensity(const json &entry, Intensity intensity, Mode mode, const Place &place)
{
	std::array<std::int32_t, 5> figures{};
	const std::string key(IntensityNames.Name(intensity));
	auto found = entry.find(key);
	if(found == entry.end() || !found->is_object()) {
		place.Report("'" + key + "' must give the intensity's figures");
		return figures;
	}
	const bool absolute = mode == Mode::UseAbsolute;
	const std::int32_t limit = absolute ? EventCatalogue::MaxAbsolute : EventCatalogue::MaxPercent;
	const std::array<std::string, 5> quantities{"gold", "food", "building", "people", "happiness"};
	Place inner{place.file, place.object + " " + key, place.problems};
	for(std::size_t i = 0; i < quantities.size(); ++i) {
		if(absolute && i >= 3) {
			if(found->contains(quantities[i]))
				inner.Report("'" + quantities[i] + "' has no fixed amount; UseAbsolute changes only gold, food and building");
			continue;
		}
		figures[i] = ReadInt(*found, quantities[i], -limit, limit, 0, inner);
	}
	ReportUnknownKeys(*found, {"gold", "food", "building", "people", "happiness"}, inner);
	return figures;
}

std::shared_ptr<KEvent> ReadEvent(const json &entry, const Place &place)
{
	auto kevt = std::make_shared<KEvent>();
	ReportUnknownKeys(entry, {"name", "internalName", "title", "description", "duration", "mode", "battle", "chance",
		"light", "medium", "heavy"}, place);
	if(auto internal = entry.find("internalName"); internal != entry.end() && internal->is_string())
		kevt->InternalName = internal->get<std::string>();
	ReadTexts(entry, "title", kevt->PortugueseExhibitionName, kevt->EnglishExhibitionName, place);
	ReadTexts(entry, "description", kevt->PortugueseDescription, kevt->EnglishDescription, place);
	if(!entry.contains("duration"))
		place.Report("'duration' is missing");
	kevt->Duration = ReadInt(entry, "duration", 1, EventCatalogue::MaxDuration, 1, place);
	kevt->LeftDuration = kevt->Duration;
	kevt->mode = ReadName(entry, "mode", ModeNames, Mode::UsePercentage, place);
	kevt->battle = ReadName(entry, "battle", BattleNames, Battle::Allowed, place);
	kevt->chance = ReadName(entry, "chance", ChanceNames, Chance::Normal, place);

	auto light = ReadIntensity(entry, Intensity::light, kevt->mode, place);
	auto medium = ReadIntensity(entry, Intensity::medium, kevt->mode, place);
	auto heavy = ReadIntensity(entry, Intensity::heavy, kevt->mode, place);
	if(light == medium || medium == heavy || light == heavy)
		place.Report("two of its intensities have the same figures; each must change the realm differently");
	if(kevt->mode == Mode::UseAbsolute) {
		std::tie(kevt->AbsoluteGoldLight, kevt->AbsoluteFoodLight, kevt->AbsoluteBuildingLight)
			= std::tuple(light[0], light[1], light[2]);
		std::tie(kevt->AbsoluteGoldMedium, kevt->AbsoluteFoodMedium, kevt->AbsoluteBuildingMedium)
			= std::tuple(medium[0], medium[1], medium[2]);
		std::tie(kevt->AbsoluteGoldHeavy, kevt->AbsoluteFoodHeavy, kevt->AbsoluteBuildingHeavy)
			= std::tuple(heavy[0], heavy[1], heavy[2]);
	}
	else {
		std::tie(kevt->PercentGoldLight, kevt->PercentFoodLight, kevt->PercentBuildingLight, kevt->PercentPeopleLight,
			kevt->PercentHappinessLight) = std::tuple(light[0], light[1], light[2], light[3], light[4]);
		std::tie(kevt->PercentGoldMedium, kevt->PercentFoodMedium, kevt->PercentBuildingMedium,
			kevt->PercentPeopleMedium, kevt->PercentHappinessMedium)
			= std::tuple(medium[0], medium[1], medium[2], medium[3], medium[4]);
		std::tie(kevt->PercentGoldHeavy, kevt->PercentFoodHeavy, kevt->PercentBuildingHeavy, kevt->PercentPeopleHeavy,
			kevt->PercentHappinessHeavy) = std::tuple(heavy[0], heavy[1], heavy[2], heavy[3], heavy[4]);
	}
	return kevt;
}

} // namespace

EventCatalogue::Result EventCatalogue::Load(const std::filesystem::path &contentFolder)
{
	std::string problem;
	auto data = platform::ReadJsonFile(contentFolder / File, problem);
	if(!data) {
		Result result;
		result.problems.push_back({File, "catalogue", "cannot be read (" + problem + ")"});
		return result;
	}
	return Parse(*data, File);
}

EventCatalogue::Result EventCatalogue::Parse(const json &data, const std::string &file)
{
	Result result;
	Place top{file, "catalogue", result.problems};
	if(!data.is_object() || !data.contains("events") || !data["events"].is_array()) {
		top.Report("'events' must be the list of event kinds");
		return result;
	}
	ReportUnknownKeys(data, {"comment", "events"}, top);
	std::set<std::string> names;
	std::size_t position = 0;
	for(const auto &entry : data["events"]) {
		Place place{file, "events[" + std::to_string(position++) + "]", result.problems};
		if(!entry.is_object()) {
			place.Report("is not an object; left out");
			continue;
		}
		auto name = entry.find("name");
		if(name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
			place.Report("has no asset name ('name'); left out");
			continue;
		}
		place.object = "event " + name->get<std::string>();
		if(!names.insert(name->get<std::string>()).second) {
			place.Report("the asset name is already taken; left out");
			continue;
		}
		auto kevt = ReadEvent(entry, place);
		kevt->assetName = name->get<std::string>();
		if(!entry.contains("internalName"))
			kevt->InternalName = kevt->assetName;
		result.events.push_back(std::move(kevt));
	}
	return result;
}
