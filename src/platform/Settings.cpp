/*
 * Keeps float settings in a map that is filled once, at construction, and written out whenever
 * SetFloat changes something. Load sorts the outcomes: a missing file leaves the map empty, a good
 * one fills it, and unusable contents go to SetAside. Both can raise leaveFileAlone, after which
 * Save does nothing and new values last only in memory.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace platform {

Settings::Settings(std::filesystem::path settingsFile)
	: file(std::move(settingsFile))
{
	Load();
}

float Settings::GetFloat(const std::string &key, float defaultValue) const
{
	auto found = values.find(key);
	return found == values.end() ? defaultValue : found->second;
}

void Settings::SetFloat(const std::string &key, float value)
{
	// Each volume slider stores its level as a scene ends, mostly unchanged:
	// only a change is worth a write and its flushes.
	auto [at, added] = values.try_emplace(key, value);
	// A new key already holds the value at this point, so without `added` its first write would
	// look unchanged and never be saved.
	if(!added && at->second == value)
		return;
	at->second = value;
	Save();
}

void Settings::Load()
{
	using Outcome = Files::Reading::Outcome;
	Files::Reading reading = Files::ReadRegular(file, MaxBytes);
	if(reading.outcome == Outcome::Missing)
		return;
	if(reading.outcome == Outcome::NotRegular) {
		leaveFileAlone = true;
		Log::Error("The settings file " + file.string() + " " + reading.problem
			+ "; using defaults. It was left as it is, and settings are not saved this run.");
		return;
	}
	if(reading.outcome != Outcome::Read) {
		SetAside(reading.problem);
		return;
	}
	try {
		auto parsed = nlohmann::json::parse(reading.bytes);
		if(!parsed.is_object())
			throw std::runtime_error("the top level is not an object");
		for(const auto &[key, value] : parsed.items()) {
			if(value.is_number())
				values[key] = value.get<float>();
			else
				Log::Warning("Setting '" + key + "' in " + file.string() + " is not a number; using its default.");
		}
	}
	catch(const std::exception &problem) {
		// Drops anything stored before the exception, so a failed read gives defaults throughout,
		// not a mix.
		values.clear();
		SetAside(std::string("could not be read (") + problem.what() + ")");
	}
}

void Settings::SetAside(const std::string &problem)
{
	// Never over an earlier file kept aside: that one is the player's too.
	std::error_code error;
	auto keptAside = file;
	keptAside += ".corrupt";
	// symlink_status does not follow links, so even a dangling link counts as a taken name. With
	// ".corrupt" and ".corrupt-2" present, the loop settles on ".corrupt-3".
	for(int number = 2; std::filesystem::exists(std::filesystem::symlink_status(keptAside, error)) && number < 100; ++number) {
		keptAside = file;
		keptAside += ".corrupt-" + std::to_string(number);
	}
	// The rename sets or clears `error` afresh, so nothing left from the checks above decides the
	// branch below.
	std::filesystem::rename(file, keptAside, error);
	std::string start = "The settings file " + file.string() + " " + problem + "; using defaults. ";
	if(!error) {
		Log::Error(start + "The old file was kept as " + keptAside.string() + ".");
		return;
	}
	leaveFileAlone = true;
	Log::Error(start + "It could not be kept aside as " + keptAside.string() + " (" + error.message()
		+ "), so it was left as it is, and settings are not saved this run.");
}

void Settings::Save() const
{
	if(leaveFileAlone)
		return;
	nlohmann::json out = nlohmann::json::object();
	for(const auto &[key, value] : values)
		out[key] = value;
	Files::WriteAtomically(file, out.dump(2) + "\n");
}

} // namespace platform
