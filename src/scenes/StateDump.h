#pragma once

#include "platform/Engine.h"

#include <filesystem>
#include <string>

// A picture of the running game as JSON, for end-to-end tests, bug reports
// and soak runs (`fivebanners --dump-state FILE`): the day, the kingdom's
// stocks, the player's kingdom, where the camera looks, the running events
// with every field and every property in registry order.
//
// It reads the managers of the loaded scene (GameManager, PropertyManager,
// StartingKingdomController, TimerPanel, the main Camera) by a scene search
// and creates nothing: a part the scene lacks, as in the main menu, is
// written as null.
// Later parts of the game add their own sections beside these.
class StateDump {
public:
	explicit StateDump(const platform::Engine &engine) : engine(engine) {}

	std::string ToJson() const;
	// Replaces `file` whole, so a reader never sees half a dump ("-" is the
	// standard output); false (and a log line) when it cannot be written.
	bool WriteTo(const std::filesystem::path &file) const;

private:
	const platform::Engine &engine;
};
