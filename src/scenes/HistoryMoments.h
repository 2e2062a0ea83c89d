#pragma once

#include "ui/SOMoment.h"

#include "platform/design/DesignNode.h"

#include <filesystem>
#include <vector>

// The realm's history, from content/history/moments.json: a list of moments,
// each with its day, its kind ("EVENT", "HAPPENING" or "BATTLE") and what
// happened in both languages. A bad moment is reported with its place and
// left out.
class HistoryMoments {
public:
	static std::vector<SOMoment> Read(const platform::DesignNode &file);
	static std::vector<SOMoment> Load(const std::filesystem::path &contentFolder, platform::DesignReport &report);
};
