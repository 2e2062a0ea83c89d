/*
 * Checks at each day end that soldiers are moved, not created or lost. BeforeDayEnd stores the
 * total and compares each property's committed count with its orders, then hooks AfterDepartures,
 * which looks for leftovers and compares the total again. Both report through Violation and change
 * no soldier counts, so a broken rule does not stop the day end.
 */
#include "warfare/SoldierConservation.h"

#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/PropertyManager.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void SoldierConservation::Start()
{
	clock = engine().FindObjectOfType<TimerPanel>();
	TimerPanel::OnBeforeDayEnd.Subscribe<&SoldierConservation::BeforeDayEnd>(this);
}

// Widening the first count makes the whole addition 64-bit, so two large 32-bit counts cannot
// overflow before they reach the total.
std::int64_t SoldierConservation::Soldiers()
{
	std::int64_t total = 0;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property)
			total += std::int64_t{property->GetSoldiers(SoldierType::InProperty)}
				+ property->GetSoldiers(SoldierType::Enemy);
	return total;
}

void SoldierConservation::Violation(const std::string &what)
{
	// If Start found no TimerPanel, the message simply carries no day.
	std::string day = clock ? "day " + std::to_string(clock->GetCurrentDay()) + ": " : std::string();
	violations.push_back(day + what);
	platform::Log::Error("Soldier conservation, " + violations.back());
}

void SoldierConservation::BeforeDayEnd()
{
	soldiersBefore = Soldiers();
	TimerPanel::OnAfterDayEnd.Subscribe<&SoldierConservation::AfterDepartures>(this);
	for(const auto &held : PropertyManager::Instance().Propriedades) {
		if(!held)
			continue;
		const Property &property = *held;
		std::int32_t committed = property.GetSoldiers(SoldierType::ToGetOut);
		std::int32_t ordered = SendTroopsBox::OrdersOf(property);
		if(committed != ordered)
			Violation(property.gameObject().Name() + " commits " + std::to_string(committed)
				+ " soldiers but its orders carry " + std::to_string(ordered));
	}
}

// The deliveries (OnDayEnd) and the departures (OnAfterDayEnd) are over;
// the battles have not begun.
void SoldierConservation::AfterDepartures()
{
	// Taken off so that the next BeforeDayEnd adds it at the end again, and just once.
	TimerPanel::OnAfterDayEnd.Unsubscribe<&SoldierConservation::AfterDepartures>(this);
	if(!soldiersBefore)
		return;
	for(const auto &checked : PropertyManager::Instance().Propriedades) {
		if(!checked)
			continue;
		const Property &property = *checked;
		const std::string &name = property.gameObject().Name();
		if(std::int32_t garrison = property.GetSoldiers(SoldierType::InProperty); garrison < 0)
			Violation(name + " has sent away more soldiers than it had: its garrison is " + std::to_string(garrison));
		if(std::int32_t committed = property.GetSoldiers(SoldierType::ToGetOut); committed != 0)
			Violation(name + " still commits " + std::to_string(committed) + " soldiers after the day end");
		// An order left on an arrow without a destination is passed over; the message needs the
		// destination's name.
		for(const auto &arrow : property.ArrowsComingOut)
			if(auto *order = dynamic_cast<const BattleArrowController *>(arrow.Get());
				order && order->GetSoldiersToBeTransfered() != 0 && order->Destination())
				Violation("the order from " + name + " to " + order->Destination()->gameObject().Name()
					+ " is still " + std::to_string(order->GetSoldiersToBeTransfered()) + " after the day end");
	}
	// A garrison of 10 that sends 4 should leave 6 at home and 4 in another garrison or among the
	// attackers, so the sum stays 10. A difference means that a delivery and its departure
	// disagreed.
	if(std::int64_t after = Soldiers(); after != *soldiersBefore)
		Violation("garrisons and attackers held " + std::to_string(*soldiersBefore) + " soldiers before the day end and "
			+ std::to_string(after) + " after its deliveries and departures");
	// Emptied so that a later call without a new BeforeDayEnd returns early instead of comparing
	// with an old total.
	soldiersBefore.reset();
	++daysChecked;
}
