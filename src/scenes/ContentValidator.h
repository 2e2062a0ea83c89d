#pragma once

#include "scenes/ContentProblem.h"

#include <filesystem>
#include <vector>

// Checks the shipped design data as the game would read it, for
// `fivebanners --validate-content` and for the test on the shipped content:
// both loading phases of the realm, that every picture it names exists in
// the assets folder, and the catalogue of timed events.
class ContentValidator {
public:
	static std::vector<ContentProblem> Validate(const std::filesystem::path &contentFolder,
		const std::filesystem::path &assetsFolder);
	// Logs every problem as an error; 0 when there is none, 1 otherwise.
	static int Run(const std::filesystem::path &contentFolder, const std::filesystem::path &assetsFolder);
};
