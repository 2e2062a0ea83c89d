/*
 * Turns a JSON description of sound events into an AudioProject that is then queried by path. Load
 * and Parse both make a DesignNode root and pass it to Read, which collects the buses and volume
 * groups first and then each event through ReadEvent. Bad entries are reported and left out or
 * given a fallback, so one mistake does not cost the rest of the file.
 */
#include "platform/audio/AudioProject.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

// Entries that are empty or lack the prefix are skipped, so the result may be shorter than the
// list; it is empty when the node is no list.
std::vector<std::string> ReadPaths(const DesignNode &list, const std::string &prefix)
{
	std::vector<std::string> paths;
	if(!list.ExpectList())
		return paths;
	for(const DesignNode &entry : list) {
		auto path = entry.Name();
		if(path.empty())
			continue;
		if(!path.starts_with(prefix))
			entry.Report("a path must start with \"" + prefix + "\"; left out");
		else
			paths.push_back(path);
	}
	return paths;
}

ParameterDescription ReadParameter(const DesignNode &data)
{
	ParameterDescription described;
	data.Require({"name"});
	for(const DesignNode &child : data) {
		if(child.Key() == "name")
			described.name = child.Name();
		else if(child.Key() == "min")
			described.minimum = child.Float(-1e6f, 1e6f, described.minimum);
		else if(child.Key() == "max")
			described.maximum = child.Float(-1e6f, 1e6f, described.maximum);
		else if(child.Key() != "default")
			child.ReportUnknown();
	}
	// Keeps the range in order for reading the default below: min 5 with max 2 becomes 5 to 5.
	if(described.maximum < described.minimum) {
		data.Report("'max' is below 'min'; the range is the one value 'min'");
		described.maximum = described.minimum;
	}
	described.defaultValue = described.minimum;
	// Looked up after the loop because its limits are min and max, which may come later in the
	// file; without it the minimum stands.
	if(auto value = data.Find("default"))
		described.defaultValue = value->Float(described.minimum, described.maximum, described.minimum);
	return described;
}

// The event, or none when it cannot be kept.
std::optional<EventDescription> ReadEvent(const DesignNode &data, const AudioProject &project)
{
	if(!data.ExpectObject())
		return std::nullopt;
	auto pathNode = data.Find("path");
	if(!pathNode) {
		data.ReportAt("path", "is missing; the event is left out");
		return std::nullopt;
	}
	EventDescription event;
	event.path = pathNode->Name();
	if(!event.path.starts_with("event:/")) {
		pathNode->Report("an event path starts with \"event:/\"; the event is left out");
		return std::nullopt;
	}
	// Only events already added to the project are seen, so of two with the same path the first in
	// the file wins.
	if(project.FindEvent(event.path)) {
		pathNode->Report("the path is already taken by an earlier event; this one is left out");
		return std::nullopt;
	}
	// Held back until the loop ends, as its name is checked against parameters that may follow it
	// in the object.
	std::optional<DesignNode> selector;
	for(const DesignNode &child : data) {
		const auto &key = child.Key();
		if(key == "path")
			continue;
		else if(key == "sounds") {
			if(child.ExpectList())
				for(const DesignNode &sound : child)
					if(auto name = sound.Name(); !name.empty())
						event.sounds.push_back(name);
		}
		else if(key == "bus") {
			event.bus = child.Name("bus:/");
			if(!project.HasBus(event.bus)) {
				child.Report("\"" + event.bus + "\" is not one of the project's buses; \"bus:/\" is used");
				event.bus = "bus:/";
			}
		}
		else if(key == "vca") {
			event.vca = child.Name();
			if(!event.vca.empty() && !project.HasVca(event.vca)) {
				child.Report("\"" + event.vca + "\" is not one of the project's volume groups; the event follows none");
				event.vca.clear();
			}
		}
		else if(key == "loop")
			event.loop = child.Bool();
		else if(key == "fadeOut")
			event.fadeOut = child.Duration(60, 0);
		else if(key == "volume")
			event.volume = child.Float(0, 1, 1);
		else if(key == "parameters") {
			if(child.ExpectList())
				for(const DesignNode &parameter : child)
					if(parameter.ExpectObject())
						event.parameters.push_back(ReadParameter(parameter));
		}
		else if(key == "selector")
			selector = child;
		else
			child.ReportUnknown();
	}
	// The event is kept all the same, so FindEvent still answers for its path.
	if(event.sounds.empty())
		data.Report("the event has no sounds and stays silent");
	if(selector) {
		event.selector = selector->Name();
		if(!event.selector.empty() && !event.FindParameter(event.selector)) {
			selector->Report("\"" + event.selector + "\" is not a parameter of the event; each start picks a sound "
				"at random instead");
			event.selector.clear();
		}
	}
	return event;
}

} // namespace

AudioProject AudioProject::Read(const DesignNode &file, const std::filesystem::path &baseFolder)
{
	AudioProject project;
	// Stands when the file names no sounds folder. A relative name is joined to baseFolder, while
	// an absolute one replaces it, as the path operator / does.
	project.soundsFolder = baseFolder;
	// Buses and groups first, whatever the order of the file: events name them.
	if(auto sounds = file.Find("sounds"))
		project.soundsFolder = baseFolder / sounds->Name(".");
	if(auto buses = file.Find("buses"))
		for(auto &bus : ReadPaths(*buses, "bus:/"))
			if(!project.HasBus(bus))
				project.buses.push_back(std::move(bus));
	if(auto vcas = file.Find("vcas"))
		project.vcas = ReadPaths(*vcas, "vca:/");
	file.Require({"events"});
	for(const DesignNode &child : file) {
		if(child.Key() == "events") {
			if(child.ExpectList())
				for(const DesignNode &entry : child)
					if(auto event = ReadEvent(entry, project))
						project.events.push_back(std::move(*event));
		}
		else if(child.Key() != "sounds" && child.Key() != "buses" && child.Key() != "vcas")
			child.ReportUnknown();
	}
	return project;
}

AudioProject AudioProject::Load(const std::filesystem::path &file)
{
	DesignReport report;
	AudioProject project;
	if(auto root = DesignNode::Load(file, file.filename().string(), report))
		project = Read(*root, file.parent_path());
	else
		Log::Error("The audio project " + file.string() + " cannot be read; the game runs without sound.");
	report.Log("");
	return project;
}

AudioProject AudioProject::Parse(const nlohmann::json &data, const std::string &where, const std::filesystem::path &baseFolder)
{
	DesignReport report;
	AudioProject project;
	// Written back to text so that data already parsed goes through the same reading steps as
	// text.
	if(auto root = DesignNode::Parse(data.dump(), where, report))
		project = Read(*root, baseFolder);
	report.Log("");
	return project;
}

// The pointer goes into the events vector, so it holds only until that vector changes or the
// project is destroyed. Null means no such event.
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
	// The root needs its own test because it already ends in a slash, and the check below would
	// look for another one: index 5 of "bus:/sfx" is 's'.
	if(bus == "bus:/" || bus == eventBus)
		return true;
	// The slash after the prefix keeps siblings apart: "bus:/sfx" contains "bus:/sfx/ui" but not
	// "bus:/sfxloud", where index 8 is 'l'. The size test comes first to keep the index inside the
	// text.
	return eventBus.starts_with(bus) && eventBus.size() > bus.size() && eventBus[bus.size()] == '/';
}

} // namespace platform
