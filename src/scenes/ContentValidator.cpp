/*
 * Runs the game's own content load for its report alone, adds the font character check to that
 * same report, and turns the result into log lines and an exit code.
 */
#include "scenes/ContentValidator.h"

#include "scenes/FontCharacters.h"
#include "scenes/GameContent.h"

#include "platform/Log.h"

std::vector<platform::DesignProblem> ContentValidator::Validate(const std::filesystem::path &contentFolder,
	const std::filesystem::path &assetsFolder)
{
	// The loaded designs are dropped here; only their report is kept.
	auto report = GameContent::Load(contentFolder, assetsFolder).report;
	FontCharacters::Check(contentFolder, report);
	return report.Problems();
}

int ContentValidator::Run(const std::filesystem::path &contentFolder, const std::filesystem::path &assetsFolder)
{
	auto problems = Validate(contentFolder, assetsFolder);
	for(const auto &problem : problems)
		platform::Log::Error(problem.Describe());
	// Three problems end with "3 problems in the content.", a single one with "1 problem".
	if(problems.empty())
		platform::Log::Plain("The content is sound.");
	else
		platform::Log::Error(std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems")
			+ " in the content.");
	return problems.empty() ? 0 : 1;
}
