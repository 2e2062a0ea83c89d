#pragma once

// A screen that keeps the day still while it is shown (the tutorial, the
// pause menu). The pause flag is one switch that many write, so a window
// that must not see the day move cannot trust it alone: the battle
// sequence's end or a finished load may clear it under the window. The day
// clock finds every holder of its scene when it starts and adds no time
// while one holds, whatever the switch says.
class ClockHolder {
public:
	virtual ~ClockHolder() = default;
	virtual bool HoldsClock() const = 0;
};
