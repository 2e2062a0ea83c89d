#pragma once

#include "events/KEventManager.h"
#include "scenes/ContentProblem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// The catalogue of timed events, read from content/events/events.json:
// each entry one KEvent, its asset name unique, both languages of its title
// and description present, its figures within range and its three
// intensities really different. A faulty figure is reported and read as 0;
// an entry without a usable name, or with one already taken, is reported
// and left out, so the game runs with the rest.
class EventCatalogue {
public:
	struct Result {
		KEventManager::Catalogue events;
		std::vector<ContentProblem> problems;
	};

	static constexpr const char *File = "events/events.json";

	static Result Load(const std::filesystem::path &contentFolder);
	static Result Parse(const nlohmann::json &data, const std::string &file);

	// The limits the figures must keep.
	static constexpr std::int32_t MaxDuration = 60;
	static constexpr std::int32_t MaxPercent = 100;
	static constexpr std::int32_t MaxAbsolute = 10000;
};
