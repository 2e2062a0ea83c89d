#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// Reads one design-data file of content/. A missing or broken file is logged
// and reads as an empty object, so the scene is built from defaults and the
// game keeps running.
nlohmann::json ReadSceneData(const std::filesystem::path &file);

// A number from `data`, or `fallback` (logged) when the key is missing or not a number.
float ReadFloat(const nlohmann::json &data, const std::string &key, float fallback, const std::string &where);
int ReadInt(const nlohmann::json &data, const std::string &key, int fallback, const std::string &where);
