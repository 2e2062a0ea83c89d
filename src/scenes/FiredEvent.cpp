/*
 * Parses a request to start an event by splitting it into name and intensity and checking both;
 * the first failure fills the problem text and ends the parse.
 */
#include "scenes/FiredEvent.h"

#include <algorithm>

std::optional<FiredEvent> FiredEvent::Parse(const std::string &request, const KEventManager::Catalogue &catalogue,
	std::string &problem)
{
	// The last colon splits the request, so "A:B:heavy" means the name "A:B"; a colon at position
	// 0 would leave the name empty.
	auto colon = request.rfind(':');
	if(colon == std::string::npos || colon == 0) {
		problem = "--fire-event " + request + ": write it as NAME:INTENSITY, for instance TradeFair:medium.";
		return std::nullopt;
	}
	FiredEvent fired;
	fired.name = request.substr(0, colon);
	auto intensity = IntensityNames.FromName(request.substr(colon + 1));
	if(!intensity) {
		problem = "--fire-event " + request + ": the intensity must be light, medium or heavy.";
		return std::nullopt;
	}
	fired.intensity = *intensity;
	bool known = std::any_of(catalogue.begin(), catalogue.end(),
		[&](const auto &kevt) { return kevt && kevt->assetName == fired.name; });
	if(!known) {
		problem = "--fire-event " + request + ": the event catalogue has no event named '" + fired.name + "'.";
		return std::nullopt;
	}
	return fired;
}
