#pragma once

#include <string>
#include <vector>

namespace platform {

// A named float of an event that the game may set while it plays, with the
// range it is kept in and the value a new instance starts with.
struct ParameterDescription {
	std::string name;
	float defaultValue = 0;
	float minimum = 0;
	float maximum = 1;
};

// One event of the audio project: what it sounds like and how it is mixed.
//
// `sounds` names sound recipes. With one sound the event always plays it;
// with several, the parameter named by `selector` picks one (its minimum picks
// the first), or, without a selector, each start picks one at random.
struct EventDescription {
	std::string path;
	std::vector<std::string> sounds;
	std::string selector;
	std::string bus = "bus:/";
	std::string vca;
	bool loop = false;
	float fadeOut = 0;   // seconds a stop that allows fading takes
	float volume = 1;
	std::vector<ParameterDescription> parameters;

	const ParameterDescription *FindParameter(const std::string &name) const
	{
		for(const auto &parameter : parameters)
			if(parameter.name == name)
				return &parameter;
		return nullptr;
	}
};

} // namespace platform
