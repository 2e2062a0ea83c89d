#pragma once

#include "events/KEventManager.h"
#include "events/KHappeningManager.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReport.h"

#include <filesystem>

// The catalogue of happenings, read from content/events/happenings.json
// after the event catalogue, whose events the answers name: every
// happening with a unique asset name, both languages of its texts, a known
// tier and at least one answer (its window could never close without one),
// every answer's event in the event catalogue; and every drawable tier used.
// A happening without answers is left out; an answer naming no known event
// is reported and starts nothing.
class HappeningCatalogue {
public:
	static constexpr const char *File = "events/happenings.json";

	static KHappeningManager::Catalogue Load(const std::filesystem::path &contentFolder,
		const KEventManager::Catalogue &events, platform::DesignReport &report);
	static KHappeningManager::Catalogue Read(const platform::DesignNode &root, const KEventManager::Catalogue &events);
};
