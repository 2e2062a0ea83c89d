/*
 * Turns the "events" list of the design file into a catalogue of KEvent objects. Load parses the
 * file and hands its root to Read, which settles each entry's name before ReadEvent fills the
 * event from the other fields. Each intensity passes through a plain array of five figures, which
 * is then copied into the KEvent fields its mode uses. The arrays are kept until the whole entry
 * is read, so that the intensities can be compared with one another.
 */
#include "scenes/EventCatalogue.h"

#include "scenes/CatalogueFields.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

using platform::DesignNode;
using CatalogueFields::ReadEnum;
using CatalogueFields::ReadTexts;

namespace {

// One intensity's figures, {"gold": 10, "food": -5, ...}, in the order
// gold, food, building, people, happiness; the mode decides which it may
// have and in what range.
using Figures = std::array<std::int32_t, 5>;

// A quantity's place in the list is its index in the result, so {"gold": 10, "food": -5} becomes
// {10, -5, 0, 0, 0}. Quantities left out, unknown or refused stay 0. In UseAbsolute, "people"
// (index 3) and "happiness" (index 4) are refused, since KEvent gets no absolute field for them.
Figures ReadFigures(const DesignNode &node, Mode mode)
{
	Figures figures{};
	if(!node.ExpectObject())
		return figures;
	const bool absolute = mode == Mode::UseAbsolute;
	const std::int32_t limit = absolute ? KEvent::MaxAbsolute : KEvent::MaxPercent;
	constexpr std::array<std::string_view, 5> quantities{"gold", "food", "building", "people", "happiness"};
	for(const DesignNode &figure : node) {
		auto found = std::find(quantities.begin(), quantities.end(), figure.Key());
		if(found == quantities.end())
			figure.ReportUnknown();
		else if(absolute && found - quantities.begin() >= 3)
			figure.Report("has no fixed amount: UseAbsolute changes only gold, food and building");
		else
			figures[static_cast<std::size_t>(found - quantities.begin())] = figure.Int(-limit, limit, 0);
	}
	return figures;
}

// Copies the figures into the fields of one intensity and one mode, leaving those of the other
// mode untouched. The rows of the table are picked by the intensity's numeric value, so they must
// stay in the enum's order, and the pointers within a row in the order of Figures.
void Apply(KEvent &kevt, Intensity intensity, const Figures &f)
{
	struct Fields {
		std::int32_t *percent[5];
		std::int32_t *absolute[3];
	};
	const Fields fields[3]{
		{{&kevt.PercentGoldLight, &kevt.PercentFoodLight, &kevt.PercentBuildingLight, &kevt.PercentPeopleLight,
			 &kevt.PercentHappinessLight},
			{&kevt.AbsoluteGoldLight, &kevt.AbsoluteFoodLight, &kevt.AbsoluteBuildingLight}},
		{{&kevt.PercentGoldMedium, &kevt.PercentFoodMedium, &kevt.PercentBuildingMedium, &kevt.PercentPeopleMedium,
			 &kevt.PercentHappinessMedium},
			{&kevt.AbsoluteGoldMedium, &kevt.AbsoluteFoodMedium, &kevt.AbsoluteBuildingMedium}},
		{{&kevt.PercentGoldHeavy, &kevt.PercentFoodHeavy, &kevt.PercentBuildingHeavy, &kevt.PercentPeopleHeavy,
			 &kevt.PercentHappinessHeavy},
			{&kevt.AbsoluteGoldHeavy, &kevt.AbsoluteFoodHeavy, &kevt.AbsoluteBuildingHeavy}},
	};
	const auto &target = fields[static_cast<std::size_t>(intensity)];
	if(kevt.mode == Mode::UseAbsolute)
		for(std::size_t i = 0; i < 3; ++i)
			*target.absolute[i] = f[i];
	else
		for(std::size_t i = 0; i < 5; ++i)
			*target.percent[i] = f[i];
}

std::shared_ptr<KEvent> ReadEvent(const DesignNode &entry, const std::string &name)
{
	auto kevt = std::make_shared<KEvent>();
	kevt->assetName = name;
	kevt->InternalName = name;
	entry.Require({"title", "description", "duration", "mode", "light", "medium", "heavy"});
	// The mode decides how the intensities read, so it comes first.
	if(auto mode = entry.Find("mode"))
		kevt->mode = ReadEnum(*mode, ModeNames, Mode::UsePercentage);

	// An intensity the entry lacks stays all zeros here, so it also counts as equal to another
	// that is missing or all zero.
	std::array<Figures, 3> figures{};
	for(const DesignNode &field : entry) {
		const auto &key = field.Key();
		if(key == "name" || key == "mode")
			continue;
		// Overrides the asset name set above as the default.
		if(key == "internalName")
			kevt->InternalName = field.Name(name);
		else if(key == "title")
			ReadTexts(field, kevt->PortugueseExhibitionName, kevt->EnglishExhibitionName);
		else if(key == "description")
			ReadTexts(field, kevt->PortugueseDescription, kevt->EnglishDescription);
		else if(key == "duration")
			kevt->Duration = kevt->LeftDuration = field.Int(1, KEvent::MaxDuration, 1);
		else if(key == "battle")
			kevt->battle = ReadEnum(field, BattleNames, Battle::Allowed);
		else if(key == "chance")
			kevt->chance = ReadEnum(field, ChanceNames, Chance::Normal);
		else if(auto intensity = IntensityNames.FromName(key)) {
			figures[static_cast<std::size_t>(*intensity)] = ReadFigures(field, kevt->mode);
			Apply(*kevt, *intensity, figures[static_cast<std::size_t>(*intensity)]);
		}
		else
			field.ReportUnknown();
	}
	// The event is still returned after this report, with the figures it has. Order matters in the
	// comparison: 10 gold and 10 food are different figures.
	if(figures[0] == figures[1] || figures[1] == figures[2] || figures[0] == figures[2])
		entry.Report("two of its intensities have the same figures; each must change the realm differently");
	return kevt;
}

} // namespace

// A file that cannot be loaded gives an empty catalogue, with the reason left to the report.
KEventManager::Catalogue EventCatalogue::Load(const std::filesystem::path &contentFolder,
	platform::DesignReport &report)
{
	auto root = DesignNode::Load(contentFolder / File, File, report);
	return root ? Read(*root) : KEventManager::Catalogue();
}

KEventManager::Catalogue EventCatalogue::Read(const DesignNode &root)
{
	KEventManager::Catalogue catalogue;
	std::set<std::string> names;
	root.EachObjectIn("events", [&](const DesignNode &entry) {
		auto name = entry.Find("name");
		if(!name) {
			entry.Report("has no asset name ('name'); left out");
			return;
		}
		auto assetName = name->Name();
		if(assetName.empty())
			return;
		// The first entry with a name keeps it, even if its other fields turn out faulty; later
		// ones are skipped whole.
		if(!names.insert(assetName).second) {
			name->Report("'" + assetName + "' is already taken; left out");
			return;
		}
		catalogue.push_back(ReadEvent(entry, assetName));
	});
	return catalogue;
}
