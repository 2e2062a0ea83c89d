/*
 * Works out what a timed event does to the kingdom's figures. The mode decides whether amounts are
 * absolute or percentages, and AtIntensity picks the light, medium or heavy one by
 * ActiveIntensity. The resource and share methods turn that into a change, while EffectList and
 * EffectsAtIntensity report the chosen amounts without applying them to a figure. Nothing here
 * alters the game; callers add the results themselves.
 */
#include "events/KEvent.h"

#include "core/GameManager.h"

#include <algorithm>
#include <limits>

namespace {

// value × percent / 100, the product first and the quotient truncated
// toward zero. Formed in 64 bits so that no product can overflow; the
// catalogue's percentages keep the result within 32 bits, and anything
// beyond is held at the edge rather than wrapped around.
std::int32_t PercentOf(std::int32_t value, std::int32_t percent)
{
	// Multiplying first keeps precision: 10% of 199 is 1990 / 100 = 19, where dividing first would
	// give 10. With −10% the result is −19, not −20.
	std::int64_t share = static_cast<std::int64_t>(value) * percent / 100;
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, std::numeric_limits<std::int32_t>::min(),
		std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t KEvent::AtIntensity(std::int32_t light, std::int32_t medium, std::int32_t heavy) const
{
	switch(ActiveIntensity) {
	case Intensity::light:
		return light;
	case Intensity::medium:
		return medium;
	case Intensity::heavy:
		return heavy;
	}
	// Reached only if ActiveIntensity holds a number outside the enumeration; the event then has
	// no effect.
	return 0;
}

// In percent mode the base is the amount due next, not the stock held: with GoldNext at 250 and
// 20% the result is 50. In absolute mode the game's figures play no part.
std::int32_t KEvent::GetNextResource(Resource resource, const GameManager &game) const
{
	const bool absolute = mode == Mode::UseAbsolute;
	switch(resource) {
	case Resource::Gold:
		return absolute ? AtIntensity(AbsoluteGoldLight, AbsoluteGoldMedium, AbsoluteGoldHeavy)
						: PercentOf(game.GoldNext, AtIntensity(PercentGoldLight, PercentGoldMedium, PercentGoldHeavy));
	case Resource::Food:
		return absolute ? AtIntensity(AbsoluteFoodLight, AbsoluteFoodMedium, AbsoluteFoodHeavy)
						: PercentOf(game.FoodNext, AtIntensity(PercentFoodLight, PercentFoodMedium, PercentFoodHeavy));
	case Resource::Building:
		return absolute ? AtIntensity(AbsoluteBuildingLight, AbsoluteBuildingMedium, AbsoluteBuildingHeavy)
						: PercentOf(game.BuildingNext,
							  AtIntensity(PercentBuildingLight, PercentBuildingMedium, PercentBuildingHeavy));
	}
	return 0;
}

std::int32_t KEvent::GetPopulationModifier(const GameManager &game) const
{
	return PopulationShareOf(game.Population);
}

float KEvent::GetHappinessModifier(const GameManager &game) const
{
	return HappinessShareOf(game.Happiness);
}

// Takes the population as an argument, so a caller can ask about a figure other than the game's
// present one. Absolute mode has no amounts for people or happiness, hence the 0 in both share
// methods.
std::int32_t KEvent::PopulationShareOf(std::int32_t population) const
{
	if(mode == Mode::UseAbsolute)
		return 0;
	return PercentOf(population, AtIntensity(PercentPeopleLight, PercentPeopleMedium, PercentPeopleHeavy));
}

float KEvent::HappinessShareOf(float happiness) const
{
	if(mode == Mode::UseAbsolute)
		return 0;
	auto percent = AtIntensity(PercentHappinessLight, PercentHappinessMedium, PercentHappinessHeavy);
	// Dividing as float keeps the fraction: 3% of 50 is 1.5, where PercentOf would give 1.
	return static_cast<float>(percent) / 100.0f * happiness;
}

// Lists only the figures that change, in the fixed order gold, building, food, population,
// happiness, and is empty when all chosen amounts are zero. EffectsAtIntensity makes the same
// choices, so a figure added to one belongs in the other too.
std::vector<KEvent::Effect> KEvent::EffectList() const
{
	using Figure = Effect::Figure;
	std::vector<Effect> effects;
	auto add = [&effects](Figure figure, std::int32_t amount, bool percent) {
		if(amount != 0)
			effects.push_back({figure, amount, percent});
	};
	if(mode == Mode::UseAbsolute) {
		add(Figure::Gold, AtIntensity(AbsoluteGoldLight, AbsoluteGoldMedium, AbsoluteGoldHeavy), false);
		add(Figure::Building, AtIntensity(AbsoluteBuildingLight, AbsoluteBuildingMedium, AbsoluteBuildingHeavy), false);
		add(Figure::Food, AtIntensity(AbsoluteFoodLight, AbsoluteFoodMedium, AbsoluteFoodHeavy), false);
		return effects;
	}
	add(Figure::Gold, AtIntensity(PercentGoldLight, PercentGoldMedium, PercentGoldHeavy), true);
	add(Figure::Building, AtIntensity(PercentBuildingLight, PercentBuildingMedium, PercentBuildingHeavy), true);
	add(Figure::Food, AtIntensity(PercentFoodLight, PercentFoodMedium, PercentFoodHeavy), true);
	add(Figure::Population, AtIntensity(PercentPeopleLight, PercentPeopleMedium, PercentPeopleHeavy), true);
	add(Figure::Happiness, AtIntensity(PercentHappinessLight, PercentHappinessMedium, PercentHappinessHeavy), true);
	return effects;
}

KEvent::Effects KEvent::EffectsAtIntensity() const
{
	Effects effects;
	effects.percent = mode != Mode::UseAbsolute;
	// Absolute mode leaves people and happiness at their defaults, as it has no amounts for them.
	if(!effects.percent) {
		effects.gold = AtIntensity(AbsoluteGoldLight, AbsoluteGoldMedium, AbsoluteGoldHeavy);
		effects.food = AtIntensity(AbsoluteFoodLight, AbsoluteFoodMedium, AbsoluteFoodHeavy);
		effects.building = AtIntensity(AbsoluteBuildingLight, AbsoluteBuildingMedium, AbsoluteBuildingHeavy);
		return effects;
	}
	effects.gold = AtIntensity(PercentGoldLight, PercentGoldMedium, PercentGoldHeavy);
	effects.food = AtIntensity(PercentFoodLight, PercentFoodMedium, PercentFoodHeavy);
	effects.building = AtIntensity(PercentBuildingLight, PercentBuildingMedium, PercentBuildingHeavy);
	effects.people = AtIntensity(PercentPeopleLight, PercentPeopleMedium, PercentPeopleHeavy);
	effects.happiness = AtIntensity(PercentHappinessLight, PercentHappinessMedium, PercentHappinessHeavy);
	return effects;
}

EventInfo KEvent::GetInfo() const
{
	// Passes LeftDuration, the days still to run, rather than the full Duration.
	return EventInfo(PortugueseExhibitionName, EnglishExhibitionName, InternalName, PortugueseDescription,
		EnglishDescription, LeftDuration, battle);
}

// Makes an independent event whose intensity and days left can change without touching the const
// source, which must not be null. The origin never chains: if B is copied from catalogue entry A
// and C from B, both B and C have A as origin.
std::shared_ptr<KEvent> KEvent::Copy(const std::shared_ptr<const KEvent> &from)
{
	auto copy = std::make_shared<KEvent>(*from);
	// A copy of a running event still stems from the catalogue entry.
	copy->origin = from->origin ? from->origin : from;
	return copy;
}
