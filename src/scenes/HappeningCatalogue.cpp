/*
 * Turns the happenings file into a catalogue of KHappening objects. Load opens the file and Read
 * checks and converts it; ReadAnswer does the same for each answer and ties it to an event, so the
 * event catalogue must be loaded first. Problems go to the design report and reading carries on,
 * so one entry left out does not cost the others.
 */
#include "scenes/HappeningCatalogue.h"

#include "scenes/CatalogueFields.h"

#include <algorithm>
#include <set>

using platform::DesignNode;
using CatalogueFields::ReadEnum;
using CatalogueFields::ReadTexts;

namespace {

// Gives an answer back even when the node is no object, so the happening's list still gains an
// entry for it.
std::shared_ptr<const KAnswer> ReadAnswer(const DesignNode &node, const KEventManager::Catalogue &events)
{
	auto answer = std::make_shared<KAnswer>();
	if(!node.ExpectObject())
		return answer;
	node.Require({"text", "event", "intensity"});
	for(const DesignNode &field : node) {
		if(field.Key() == "text")
			ReadTexts(field, answer->portugueseAnswer, answer->englishAnswer);
		else if(field.Key() == "intensity")
			answer->intensity = ReadEnum(field, IntensityNames, Intensity::light);
		else if(field.Key() == "event") {
			// The name must match exactly. The answer then refers to the catalogue's own event;
			// with no match answerEvent is not set.
			auto name = field.Name();
			auto found = std::find_if(events.begin(), events.end(), [&](const auto &e) { return e->assetName == name; });
			if(found != events.end())
				answer->answerEvent = *found;
			else if(!name.empty())
				field.Report("'" + name + "' is not an event of events/events.json; the answer starts nothing");
		}
		else
			field.ReportUnknown();
	}
	return answer;
}

} // namespace

KHappeningManager::Catalogue HappeningCatalogue::Load(const std::filesystem::path &contentFolder,
	const KEventManager::Catalogue &events, platform::DesignReport &report)
{
	auto root = DesignNode::Load(contentFolder / File, File, report);
	// A file that gives no root yields an empty catalogue.
	return root ? Read(*root, events) : KHappeningManager::Catalogue();
}

KHappeningManager::Catalogue HappeningCatalogue::Read(const DesignNode &root, const KEventManager::Catalogue &events)
{
	KHappeningManager::Catalogue catalogue;
	std::set<std::string> names;
	std::set<Chance> tiers;
	root.EachObjectIn("happenings", [&](const DesignNode &entry) {
		auto name = entry.Find("name");
		if(!name) {
			entry.Report("has no asset name ('name'); left out");
			return;
		}
		auto happening = std::make_shared<KHappening>();
		happening->assetName = name->Name();
		if(happening->assetName.empty())
			return;
		// The first entry of a name wins, and the name stays taken even when that entry is left
		// out below for want of answers.
		if(!names.insert(happening->assetName).second) {
			name->Report("'" + happening->assetName + "' is already taken; left out");
			return;
		}
		// The question is not required, though it is read below when present.
		entry.Require({"title", "description", "chance", "answers"});
		for(const DesignNode &field : entry) {
			const auto &key = field.Key();
			// Already read above; without this skip it would be reported as unknown.
			if(key == "name")
				continue;
			if(key == "title")
				ReadTexts(field, happening->PortugueseName, happening->EnglishName);
			else if(key == "description")
				ReadTexts(field, happening->PortugueseDescription, happening->EnglishDescription);
			else if(key == "question")
				ReadTexts(field, happening->PortugueseQuestion, happening->EnglishQuestion);
			else if(key == "chance")
				happening->chance = ReadEnum(field, ChanceNames, Chance::Normal);
			else if(key == "answers") {
				if(field.ExpectList())
					for(const DesignNode &answer : field)
						happening->Answers.push_back(ReadAnswer(answer, events));
			}
			else
				field.ReportUnknown();
		}
		// Checked after all fields, so a missing list and an empty one are both caught.
		if(happening->Answers.empty()) {
			entry.Report("has no answer, so its window could never close; left out");
			return;
		}
		// Only happenings that are kept count for the tier check below.
		tiers.insert(happening->chance);
		catalogue.push_back(std::move(happening));
	});
	// An empty catalogue is passed over, or it would bring five more reports, one for each tier.
	for(Chance tier : {Chance::MuitoComum, Chance::Comum, Chance::Normal, Chance::Raro, Chance::MuitoRaro})
		if(!catalogue.empty() && !tiers.contains(tier))
			root.ReportAt("happenings", "no happening is " + std::string(ChanceNames.Name(tier)) + "; every tier must be used");
	return catalogue;
}
