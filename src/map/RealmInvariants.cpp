/*
 * Listens to two hooks of the day clock and turns each broken rule into a line of text that is
 * logged and stored. The day-end handler looks only at the day counter; the after-battle handler
 * runs three checks over the property registry, then counts the day as checked. A violation does
 * not stop a check, so one fault in the bookkeeping can show up as several lines.
 */
#include "map/RealmInvariants.h"

#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

std::string NameOf(const Property &property)
{
	return property.gameObject().Name();
}

std::string NameOf(Kingdom kingdom)
{
	return std::to_string(static_cast<std::int32_t>(kingdom));
}

} // namespace

void RealmInvariants::Start()
{
	// Looked up once. With no active clock in the scene the day counter goes unchecked and
	// messages carry no day, but the after-battle checks still run.
	clock = engine().FindObjectOfType<TimerPanel>();
	if(clock)
		lastDay = clock->GetCurrentDay();
	TimerPanel::OnDayEnd.Subscribe<&RealmInvariants::DayEnd>(this);
	TimerPanel::OnBattleEnded.Subscribe<&RealmInvariants::AfterBattles>(this);
}

void RealmInvariants::Violation(const std::string &what)
{
	// The day is read when the rule is found broken, giving for example "day 7: " before the text.
	std::string day = clock ? "day " + std::to_string(clock->GetCurrentDay()) + ": " : std::string();
	violations.push_back(day + what);
	platform::Log::Error("Realm invariant, " + violations.back());
}

void RealmInvariants::DayEnd()
{
	if(!clock)
		return;
	std::int32_t day = clock->GetCurrentDay();
	if(day != lastDay + 1)
		Violation("the day counter went from " + std::to_string(lastDay) + " to " + std::to_string(day));
	// Taken over even after a jump, so that one jump is reported once: after 4 then 6, a following
	// 7 is in order.
	lastDay = day;
}

void RealmInvariants::AfterBattles()
{
	CheckHolders();
	CheckSoldiers();
	CheckRegistry();
	++daysChecked;
}

void RealmInvariants::CheckHolders()
{
	const auto &registry = PropertyManager::Instance();
	const auto *start = engine().FindObjectOfType<StartingKingdomController>();
	for(const auto &listed : registry.Propriedades) {
		// An empty entry is passed over here; CheckRegistry reports it as gone.
		if(!listed)
			continue;
		const Property &property = *listed;
		int listings = 0;
		// Every kingdom is asked, not just the property's own, so that a property in two lists
		// (listings 2) or in none (0) is noticed. Being twice in one kingdom's list still counts
		// as 1.
		for(Kingdom kingdom : AllKingdoms) {
			auto members = registry.GetPropertiesByKingdom(kingdom);
			bool member = std::any_of(members.begin(), members.end(),
				[&](const auto &other) { return other.Get() == &property; });
			listings += member;
			if(member && kingdom != property.kingdom)
				Violation(NameOf(property) + " is listed for kingdom " + NameOf(kingdom) + " but is of kingdom "
					+ NameOf(property.kingdom));
		}
		if(listings != 1)
			Violation(NameOf(property) + " is listed for " + std::to_string(listings) + " kingdoms");
		// Holds in one direction only: a property of the player's kingdom that the player does not
		// hold is no violation. Without an active controller the rule is passed over.
		if(start && property.dominated && property.kingdom != start->PlayerKingdom())
			Violation(NameOf(property) + " is held by the player but is of kingdom " + NameOf(property.kingdom));
	}
}

void RealmInvariants::CheckSoldiers()
{
	for(const auto &listed : PropertyManager::Instance().Propriedades) {
		if(!listed)
			continue;
		for(SoldierType kind : {SoldierType::InProperty, SoldierType::Enemy, SoldierType::ToGetOut})
			if(std::int32_t count = listed->GetSoldiers(kind); count < 0)
				Violation(NameOf(*listed) + " has " + std::to_string(count) + " soldiers of kind "
					+ std::to_string(static_cast<int>(kind)));
	}
}

void RealmInvariants::CheckRegistry()
{
	const auto &registry = PropertyManager::Instance();
	// Compared place by place below, so the same properties in another order are violations too.
	auto below = registry.gameObject().GetComponentsInChildren<Property>();
	const auto &listed = registry.Propriedades;
	if(below.size() != listed.size())
		Violation("the registry lists " + std::to_string(listed.size()) + " properties but "
			+ std::to_string(below.size()) + " stand below it");
	std::int32_t mainProperties = 0;
	for(std::size_t i = 0; i < listed.size(); ++i) {
		const Property *property = listed[i].Get();
		if(!property) {
			Violation("the registry's property " + std::to_string(i) + " is gone");
			continue;
		}
		// The size test comes first because the loop goes on when the two lists differ in length,
		// and `below` may be the shorter.
		if(i >= below.size() || below[i] != property)
			Violation("the registry's property " + std::to_string(i) + ", " + NameOf(*property)
				+ ", is not the one below it at that place");
		if(property->index != static_cast<std::int32_t>(i))
			Violation(NameOf(*property) + " is listed at " + std::to_string(i) + " but has the index "
				+ std::to_string(property->index));
		mainProperties += property->mainProperty;
	}
	if(mainProperties != registry.MainProperties())
		Violation("the registry counts " + std::to_string(registry.MainProperties()) + " main properties but lists "
			+ std::to_string(mainProperties));
	// Each castle is checked against its kingdom and the total against the main properties, so a
	// main property missing from the castle lists shows as a difference in the counts.
	std::size_t castles = 0;
	for(Kingdom kingdom : AllKingdoms)
		for(const auto &castle : registry.GetCastlesByKingdom(kingdom)) {
			++castles;
			if(!castle->mainProperty || castle->kingdom != kingdom)
				Violation(NameOf(*castle) + " is a castle of kingdom " + NameOf(kingdom) + " but is "
					+ (castle->mainProperty ? "of kingdom " + NameOf(castle->kingdom) : std::string("no main property")));
		}
	if(castles != static_cast<std::size_t>(mainProperties))
		Violation("the kingdoms have " + std::to_string(castles) + " castles but the registry lists "
			+ std::to_string(mainProperties) + " main properties");
}
