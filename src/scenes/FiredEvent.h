#pragma once

#include "events/Intensity.h"
#include "events/KEventManager.h"

#include <optional>
#include <string>

// A catalogue event to start when the game scene starts, as a happening's
// answer would (`--fire-event NAME:INTENSITY`, for designers and tests).
struct FiredEvent {
	std::string name;
	Intensity intensity = Intensity::light;

	// Reads "NAME:INTENSITY" against the catalogue; none, with the reason in
	// `problem`, for a malformed request, an unknown intensity or a name the
	// catalogue lacks.
	static std::optional<FiredEvent> Parse(const std::string &request, const KEventManager::Catalogue &catalogue,
		std::string &problem);
};
