#pragma once

#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <cstdint>

// A number on a label that climbs (or falls) to its new value over a short
// time instead of jumping, so that a change is seen as it happens. Showing
// another value at once stops a count that still runs; showing the value it
// counts to lets it run on.
class CountUp {
public:
	// `seconds` 0 (or a label that showed nothing yet): at once.
	void Show(platform::Text *label, std::int64_t value, float seconds);
	// Moves the count on by `deltaTime`; false once it stands at its value.
	bool Advance(float deltaTime);
	bool Counting() const { return counting; }

private:
	void Write(std::int64_t value);

	platform::Ref<platform::Text> label;
	std::int64_t from = 0, to = 0;
	float elapsed = 0, duration = 0;
	bool counting = false;
	bool shown = false;
};
