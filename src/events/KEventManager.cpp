/*
 * Runs timed events from the catalogue to their end. Start subscribes to the after-day-end hook
 * and sorts the catalogue into rarity tiers; GenerateNewKEvent draws from those tiers and hands
 * its pick to FireEvent, which puts a fresh copy in KEventsActives. OnAfterDayEnd walks that list,
 * sums the effects and writes the totals into the GameManager. The two Next functions look ahead
 * to the following pass without changing anything, so their test of LeftDuration has to agree with
 * the countdown there.
 */
#include "events/KEventManager.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"

#include "platform/Engine.h"
#include "platform/Saturating.h"

#include <algorithm>

void KEventManager::Start()
{
	TimerPanel::OnAfterDayEnd.Subscribe<&KEventManager::OnAfterDayEnd>(this);
	SortByRarity();
}

void KEventManager::SortByRarity()
{
	// The pointers aim at this object's own lists, which can be cleared and refilled without
	// renewing them. ManualEvents is left out, so random draws cannot reach it; its events can
	// still be fired by name.
	EventsByRarity = {&MuitoComumEvents, &ComumEvents, &NormalEvents, &RaroEvents, &MuitoRaroEvents};
	for(auto *tier : {&ManualEvents, &MuitoComumEvents, &ComumEvents, &NormalEvents, &RaroEvents, &MuitoRaroEvents})
		tier->clear();
	for(const auto &kevt : KEvents) {
		if(!kevt)
			continue;
		switch(kevt->chance) {
		case Chance::Manual: ManualEvents.push_back(kevt); break;
		case Chance::MuitoRaro: MuitoRaroEvents.push_back(kevt); break;
		case Chance::Raro: RaroEvents.push_back(kevt); break;
		case Chance::Normal: NormalEvents.push_back(kevt); break;
		case Chance::Comum: ComumEvents.push_back(kevt); break;
		case Chance::MuitoComum: MuitoComumEvents.push_back(kevt); break;
		}
	}
}

void KEventManager::OnAfterDayEnd()
{
	auto &game = GameManager::Instance();
	std::int32_t gold = 0, food = 0, building = 0, population = 0;
	float happiness = 0;
	bool battlesAllowed = true;

	// Every share is taken of the forecast as the day end found it: the
	// totals reach the GameManager only after the whole pass.
	for(const auto &kevt : KEventsActives) {
		// The countdown comes before the effect: an event of Duration 2 goes to 1, then to 0,
		// acting both times, and at the third day end reaches -1, adds nothing and leaves the
		// list.
		kevt->LeftDuration = platform::SaturatingSubtract(kevt->LeftDuration, 1);
		if(kevt->LeftDuration < 0)
			continue;
		building = platform::SaturatingAdd(building, kevt->GetNextResource(Resource::Building, game));
		food = platform::SaturatingAdd(food, kevt->GetNextResource(Resource::Food, game));
		gold = platform::SaturatingAdd(gold, kevt->GetNextResource(Resource::Gold, game));
		population = platform::SaturatingAdd(population, kevt->GetPopulationModifier(game));
		happiness += kevt->GetHappinessModifier(game);
		if(kevt->battle != Battle::Allowed)
			battlesAllowed = false;
	}
	// Handlers run while the list is being walked and before the totals are stored, so they must
	// not add or remove running events, and they see the kingdom's figures without this pass.
	if(!OnEventEnded.Empty())
		for(const auto &kevt : KEventsActives)
			if(kevt->LeftDuration < 0)
				OnEventEnded.Raise(*kevt);
	std::erase_if(KEventsActives, [](const auto &kevt) { return kevt->LeftDuration < 0; });

	game.BuildingNextEventModifier = building;
	game.FoodNextEventModifier = food;
	game.GoldNextEventModifier = gold;
	game.PopulationNextEventModifier = population;
	game.HappinessNextEventModifier = happiness;
	game.BuildingNext = platform::SaturatingAdd(game.BuildingNext, building);
	game.FoodNext = platform::SaturatingAdd(game.FoodNext, food);
	game.GoldNext = platform::SaturatingAdd(game.GoldNext, gold);
	game.Building = platform::SaturatingAdd(game.Building, building);
	game.Food = platform::SaturatingAdd(game.Food, food);
	game.Gold = platform::SaturatingAdd(game.Gold, gold);
	game.Population = platform::SaturatingAdd(game.Population, population);
	game.CanBattle = battlesAllowed;
}

std::int32_t KEventManager::NextPopulationChange(std::int32_t population) const
{
	std::int32_t change = 0;
	// The next pass subtracts a day first, so an event at 1 still acts there while one at 0 is
	// dropped. Each share is taken of the population given, not of a running total.
	for(const auto &kevt : KEventsActives)
		if(kevt->LeftDuration >= 1)
			change = platform::SaturatingAdd(change, kevt->PopulationShareOf(population));
	return change;
}

float KEventManager::NextHappinessChange(float happiness) const
{
	float change = 0;
	for(const auto &kevt : KEventsActives)
		if(kevt->LeftDuration >= 1)
			change += kevt->HappinessShareOf(happiness);
	return change;
}

bool KEventManager::FireEvent(const std::shared_ptr<const KEvent> &kevt, Intensity intensity)
{
	if(!kevt)
		return false;
	auto copy = KEvent::Copy(kevt);
	// The count starts from Duration, whatever LeftDuration the entry carries.
	copy->LeftDuration = copy->Duration;
	copy->ActiveIntensity = intensity;
	KEventsActives.push_back(std::move(copy));
	return true;
}

bool KEventManager::FireEvent(const std::string &name, Intensity intensity)
{
	return FireEvent(FindEventByName(name), intensity);
}

std::shared_ptr<const KEvent> KEventManager::FindEventByName(const std::string &name) const
{
	auto found = std::find_if(KEvents.begin(), KEvents.end(),
		[&](const auto &kevt) { return kevt && kevt->assetName == name; });
	return found != KEvents.end() ? *found : nullptr;
}

bool KEventManager::GenerateNewKEvent()
{
	auto &random = engine().Rng();
	auto draw = [&random] { return random.Range(0, 1000000); };
	if(draw() < 750000)
		return false;
	if(EventsByRarity.empty())
		SortByRarity();
	// The five tiers are equally likely here, so a kind's odds depend on how many share its tier:
	// one of 2 kinds gets about a tenth of the draws that pass the first test.
	const auto &tier = *EventsByRarity[static_cast<std::size_t>(draw() % 5)];
	auto intensity = static_cast<Intensity>(draw() % 3);
	if(tier.empty())
		return false;
	return FireEvent(tier[static_cast<std::size_t>(draw()) % tier.size()], intensity);
}

void KEventManager::AddActiveEvent(std::shared_ptr<KEvent> kevt)
{
	if(kevt)
		KEventsActives.push_back(std::move(kevt));
}

void KEventManager::ClearActiveEvents()
{
	KEventsActives = Running();
}
