#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class TimerPanel;

// A watch over the realm's bookkeeping at every day end, for tests and long
// seeded runs; the game itself does not carry it. Once the day's battles are
// over:
// - every property is in the list of its own kingdom and of no other, and a
//   property the player holds is of the player's kingdom;
// - no property has fewer than 0 soldiers of any kind;
// - the registry lists exactly the properties below it, each at its index,
//   and its castles are its main properties;
// and at every day end the day counter has risen by one.
// A broken rule is logged as an error and kept in Violations(), with the day.
//
// It should be created after the scene has started, so that its after-battle
// look comes after every other handler of the hook.
class RealmInvariants : public platform::Component {
public:
	void Start() override;

	const std::vector<std::string> &Violations() const { return violations; }
	int DaysChecked() const { return daysChecked; }

private:
	void DayEnd();
	void AfterBattles();
	void CheckHolders();
	void CheckSoldiers();
	void CheckRegistry();
	void Violation(const std::string &what);

	std::vector<std::string> violations;
	platform::Ref<TimerPanel> clock;
	std::int32_t lastDay = 0;
	int daysChecked = 0;
};
