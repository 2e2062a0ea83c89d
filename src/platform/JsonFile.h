#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads a whole JSON file of design data. Gives none when the file is missing
// or is not JSON, with the reason in `problem`, so that each caller can say
// in its own words what the game does without it.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path &file, std::string &problem);

} // namespace platform
