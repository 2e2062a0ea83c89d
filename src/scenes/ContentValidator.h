#pragma once

#include "platform/design/DesignProblem.h"

#include <filesystem>
#include <vector>

// Checks the design data as the game reads it, for
// `fivebanners --validate-content` and for the test on the shipped content:
// both phases over every file of content/ and the assets they name, and
// every text against the characters the web page's fonts keep.
class ContentValidator {
public:
	static std::vector<platform::DesignProblem> Validate(const std::filesystem::path &contentFolder,
		const std::filesystem::path &assetsFolder);
	// Logs every problem as an error; 0 when there is none, 1 otherwise.
	static int Run(const std::filesystem::path &contentFolder, const std::filesystem::path &assetsFolder);
};
