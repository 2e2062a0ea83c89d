#pragma once

#include "platform/audio/EventDescription.h"

#include "platform/design/DesignNode.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The design data of the game's sound: its events by path, the buses they
// play on and the volume-control groups that scale them, and the folder of
// the sound recipes. Read from one JSON file of content/.
//
// Reading never fails: a broken file gives an empty project, a broken event
// is skipped and an event that names an unknown bus, group or parameter is
// kept with that part dropped; each problem is reported with its place.
class AudioProject {
public:
	// `baseFolder` resolves the relative folder of the recipes.
	static AudioProject Read(const DesignNode &file, const std::filesystem::path &baseFolder);
	// Read for one file on its own, logging its problems.
	static AudioProject Load(const std::filesystem::path &file);
	// `where` names the source in log lines; `baseFolder` resolves the
	// relative folder of the recipes.
	static AudioProject Parse(const nlohmann::json &data, const std::string &where,
		const std::filesystem::path &baseFolder);

	const EventDescription *FindEvent(std::string_view path) const;
	bool HasBus(std::string_view path) const;
	bool HasVca(std::string_view path) const;
	// True when `eventBus` is `bus` or lies below it ("bus:/" holds every bus).
	static bool BusContains(std::string_view bus, std::string_view eventBus);

	const std::vector<EventDescription> &Events() const { return events; }
	const std::vector<std::string> &Buses() const { return buses; }
	const std::vector<std::string> &Vcas() const { return vcas; }
	const std::filesystem::path &SoundsFolder() const { return soundsFolder; }
	std::filesystem::path RecipeFile(const std::string &sound) const { return soundsFolder / (sound + ".json"); }

private:
	std::vector<EventDescription> events;
	std::vector<std::string> buses{"bus:/"};
	std::vector<std::string> vcas;
	std::filesystem::path soundsFolder;
};

} // namespace platform
