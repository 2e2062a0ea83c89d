#include "scenes/ContentValidator.h"

#include "scenes/EventCatalogue.h"
#include "scenes/HappeningCatalogue.h"
#include "scenes/HistoryMoments.h"
#include "scenes/RealmLoader.h"

#include "platform/Log.h"
#include "platform/render/PictureSize.h"

namespace {

void CheckPicture(const std::filesystem::path &assets, const std::string &picture, const std::string &file,
	const std::string &object, std::vector<ContentProblem> &problems)
{
	if(picture.empty())
		problems.push_back({file, object, "a picture is missing"});
	else if(!std::filesystem::is_regular_file(assets / picture))
		problems.push_back({file, object, "picture '" + picture + "' is not in the assets"});
	else if(auto oversize = platform::PictureSize::Oversize(assets / picture))
		problems.push_back({file, object, "picture '" + picture + "' " + *oversize});
}

} // namespace

std::vector<ContentProblem> ContentValidator::Validate(const std::filesystem::path &contentFolder,
	const std::filesystem::path &assetsFolder)
{
	auto realm = RealmLoader::Load(contentFolder / "map");
	auto problems = std::move(realm.problems);
	const auto &design = realm.design;
	for(const auto &[key, picture] : design.pictures)
		CheckPicture(assetsFolder, picture, "realm.json", "registry " + key, problems);
	CheckPicture(assetsFolder, design.background, "realm.json", "background", problems);
	CheckPicture(assetsFolder, design.linePicture, "realm.json", "line", problems);
	for(const auto &property : design.properties)
		if(property.type == PropertyType::Other)
			for(const auto &picture : property.pictures)
				CheckPicture(assetsFolder, picture, property.file, property.name, problems);
	platform::DesignReport eventProblems;
	auto events = EventCatalogue::Load(contentFolder, eventProblems);
	HappeningCatalogue::Load(contentFolder, events, eventProblems);
	HistoryMoments::Load(contentFolder, eventProblems);
	for(const auto &problem : eventProblems.Problems())
		problems.push_back({problem.file, problem.path, problem.reason});
	return problems;
}

int ContentValidator::Run(const std::filesystem::path &contentFolder, const std::filesystem::path &assetsFolder)
{
	auto problems = Validate(contentFolder, assetsFolder);
	for(const auto &problem : problems)
		platform::Log::Error(problem.Describe());
	if(problems.empty())
		platform::Log::Plain("The content is sound.");
	else
		platform::Log::Error(std::to_string(problems.size()) + " problems in the content.");
	return problems.empty() ? 0 : 1;
}
