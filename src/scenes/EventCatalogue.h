#pragma once

#include "events/KEventManager.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReport.h"

#include <filesystem>

// The catalogue of timed events, read from content/events/events.json:
// each entry one KEvent, its asset name unique, both languages of its title
// and description present, its figures within range and its three
// intensities really different. A faulty figure is reported and keeps its
// default; an entry without a usable name, or with one already taken, is
// reported and left out, so the game runs with the rest.
class EventCatalogue {
public:
	static constexpr const char *File = "events/events.json";

	static KEventManager::Catalogue Load(const std::filesystem::path &contentFolder, platform::DesignReport &report);
	static KEventManager::Catalogue Read(const platform::DesignNode &root);
};
