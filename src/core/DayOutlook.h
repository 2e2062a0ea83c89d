#pragma once

#include <cstdint>

// What the next day end will do to the figures that can lose the game, for
// the top bar, which cannot see the events, the battles' happiness or the
// defeat limits: the population's change, and whether a figure will reach
// its defeat limit within that change. The events library provides it; the
// top bar finds it by a scene search and goes without it when none is there.
class DayOutlook {
public:
	enum class Figure { Gold, Happiness, Population };

	virtual ~DayOutlook() = default;
	virtual std::int32_t PopulationChange() const = 0;
	virtual bool NearDefeat(Figure figure) const = 0;
};
