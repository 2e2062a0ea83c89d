#include "platform/audio/AudioProject.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace {

// Warns about keys that nobody reads, so a misspelt "fadeout" does not pass
// silently as "no fade".
void WarnUnknownKeys(const nlohmann::json &object, const std::set<std::string> &known, const std::string &where)
{
	for(const auto &[key, value] : object.items())
		if(!known.contains(key))
			Log::Warning(where + ": unknown key '" + key + "' is ignored.");
}

std::vector<std::string> ReadPaths(const nlohmann::json &data, const char *key, const std::string &prefix,
	const std::string &where)
{
	std::vector<std::string> paths;
	auto found = data.find(key);
	if(found == data.end())
		return paths;
	if(!found->is_array()) {
		Log::Error(where + ": '" + key + "' must be a list of paths.");
		return paths;
	}
	for(const auto &entry : *found) {
		if(!entry.is_string() || !entry.get<std::string>().starts_with(prefix)) {
			Log::Error(where + ": '" + key + "' holds " + entry.dump() + ", which is not a path starting with \""
				+ prefix + "\".");
			continue;
		}
		paths.push_back(entry.get<std::string>());
	}
	return paths;
}

float ReadNumber(const nlohmann::json &object, const char *key, float fallback, const std::string &where)
{
	auto found = object.find(key);
	if(found == object.end())
		return fallback;
	if(!found->is_number()) {
		Log::Error(where + ": '" + key + "' must be a number; using " + Log::Number(fallback) + ".");
		return fallback;
	}
	return found->get<float>();
}

std::string ReadString(const nlohmann::json &object, const char *key, const std::string &fallback, const std::string &where)
{
	auto found = object.find(key);
	if(found == object.end())
		return fallback;
	if(!found->is_string()) {
		Log::Error(where + ": '" + key + "' must be a text.");
		return fallback;
	}
	return found->get<std::string>();
}

} // namespace

AudioProject AudioProject::Load(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	if(!in) {
		Log::Error("The audio project " + file.string() + " could not be opened; the game runs without sound.");
		return {};
	}
	std::ostringstream text;
	text << in.rdbuf();
	try {
		return Parse(nlohmann::json::parse(text.str()), file.filename().string(), file.parent_path());
	}
	catch(const nlohmann::json::exception &problem) {
		Log::Error("The audio project " + file.string() + " is not valid JSON (" + problem.what()
			+ "); the game runs without sound.");
		return {};
	}
}

AudioProject AudioProject::Parse(const nlohmann::json &data, const std::string &where, const std::filesystem::path &baseFolder)
{
	AudioProject project;
	if(!data.is_object()) {
		Log::Error(where + ": the audio project must be an object.");
		return project;
	}
	WarnUnknownKeys(data, {"description", "sounds", "buses", "vcas", "events"}, where);
	project.soundsFolder = baseFolder / ReadString(data, "sounds", ".", where);
	for(auto &bus : ReadPaths(data, "buses", "bus:/", where))
		if(!project.HasBus(bus))
			project.buses.push_back(std::move(bus));
	project.vcas = ReadPaths(data, "vcas", "vca:/", where);

	auto events = data.find("events");
	if(events == data.end() || !events->is_array()) {
		Log::Error(where + ": 'events' must be a list of events.");
		return project;
	}
	for(std::size_t i = 0; i < events->size(); ++i) {
		const auto &entry = (*events)[i];
		std::string at = where + " event " + std::to_string(i);
		if(!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
			Log::Error(at + ": an event needs a \"path\"; skipped.");
			continue;
		}
		EventDescription event;
		event.path = entry["path"].get<std::string>();
		at += " (" + event.path + ")";
		if(!event.path.starts_with("event:/")) {
			Log::Error(at + ": an event path starts with \"event:/\"; skipped.");
			continue;
		}
		if(project.FindEvent(event.path)) {
			Log::Error(at + ": the path is already taken by an earlier event; skipped.");
			continue;
		}
		WarnUnknownKeys(entry, {"path", "description", "sounds", "selector", "bus", "vca", "loop", "fadeOut",
			"volume", "parameters"}, at);

		if(auto sounds = entry.find("sounds"); sounds != entry.end() && sounds->is_array())
			for(const auto &sound : *sounds) {
				if(sound.is_string())
					event.sounds.push_back(sound.get<std::string>());
				else
					Log::Error(at + ": a sound is named by a text, not " + sound.dump() + ".");
			}
		if(event.sounds.empty())
			Log::Warning(at + ": the event has no sounds and stays silent.");

		event.bus = ReadString(entry, "bus", "bus:/", at);
		if(!project.HasBus(event.bus)) {
			Log::Error(at + ": the bus \"" + event.bus + "\" is not one of the project's buses; using \"bus:/\".");
			event.bus = "bus:/";
		}
		event.vca = ReadString(entry, "vca", "", at);
		if(!event.vca.empty() && !project.HasVca(event.vca)) {
			Log::Error(at + ": the volume group \"" + event.vca + "\" is not one of the project's groups; the event "
				"follows none.");
			event.vca.clear();
		}
		if(auto loop = entry.find("loop"); loop != entry.end()) {
			if(loop->is_boolean())
				event.loop = loop->get<bool>();
			else
				Log::Error(at + ": 'loop' must be true or false.");
		}
		event.fadeOut = std::max(0.0f, ReadNumber(entry, "fadeOut", 0, at));
		event.volume = std::clamp(ReadNumber(entry, "volume", 1, at), 0.0f, 1.0f);

		if(auto parameters = entry.find("parameters"); parameters != entry.end() && parameters->is_array())
			for(const auto &parameter : *parameters) {
				if(!parameter.is_object() || !parameter.contains("name") || !parameter["name"].is_string()) {
					Log::Error(at + ": a parameter needs a \"name\"; skipped.");
					continue;
				}
				WarnUnknownKeys(parameter, {"name", "default", "min", "max"}, at);
				ParameterDescription described;
				described.name = parameter["name"].get<std::string>();
				described.minimum = ReadNumber(parameter, "min", 0, at);
				described.maximum = std::max(described.minimum, ReadNumber(parameter, "max", 1, at));
				described.defaultValue = std::clamp(ReadNumber(parameter, "default", described.minimum, at),
					described.minimum, described.maximum);
				event.parameters.push_back(std::move(described));
			}
		event.selector = ReadString(entry, "selector", "", at);
		if(!event.selector.empty() && !event.FindParameter(event.selector)) {
			Log::Error(at + ": the selector \"" + event.selector + "\" is not a parameter of the event; each start "
				"picks a sound at random instead.");
			event.selector.clear();
		}
		project.events.push_back(std::move(event));
	}
	return project;
}

const EventDescription *AudioProject::FindEvent(std::string_view path) const
{
	for(const auto &event : events)
		if(event.path == path)
			return &event;
	return nullptr;
}

bool AudioProject::HasBus(std::string_view path) const
{
	return std::find(buses.begin(), buses.end(), path) != buses.end();
}

bool AudioProject::HasVca(std::string_view path) const
{
	return std::find(vcas.begin(), vcas.end(), path) != vcas.end();
}

bool AudioProject::BusContains(std::string_view bus, std::string_view eventBus)
{
	if(bus == "bus:/" || bus == eventBus)
		return true;
	return eventBus.starts_with(bus) && eventBus.size() > bus.size() && eventBus[bus.size()] == '/';
}

} // namespace platform
