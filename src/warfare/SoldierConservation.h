#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TimerPanel;

// A watch over the soldiers' bookkeeping at every day end, for tests and
// long seeded runs; the game itself does not carry it. Soldiers only move at
// a day end: the soldiers that leave a property must be the soldiers its
// orders (or its invasion) deliver, so
// - when the day ends, every property's committed count equals the orders
//   on its arrows;
// - the soldiers in garrisons and waiting to attack are as many after the
//   deliveries and departures as before them (battles and income come later);
// - no garrison is left below 0 by its departures;
// - every order and committed count is back to 0.
// A broken rule is logged as an error and kept in Violations().
//
// It looks when the day end begins (OnBeforeDayEnd) and again once every
// after-day-end handler has run, before the battles: for that it adds itself
// at the end of OnAfterDayEnd for the one day end, so it works wherever it
// stands in the start order.
class SoldierConservation : public platform::Component {
public:
	void Start() override;

	const std::vector<std::string> &Violations() const { return violations; }
	int DaysChecked() const { return daysChecked; }

private:
	void BeforeDayEnd();
	void AfterDepartures();
	void Violation(const std::string &what);
	// Every soldier in a garrison or waiting to attack.
	static std::int64_t Soldiers();

	// Since the day end began; a battle time raised on its own is not looked at.
	std::optional<std::int64_t> soldiersBefore;
	std::vector<std::string> violations;
	platform::Ref<TimerPanel> clock;
	int daysChecked = 0;
};
