#pragma once

#include "core/Resource.h"
#include "events/Battle.h"
#include "events/Chance.h"
#include "events/EventInfo.h"
#include "events/Intensity.h"
#include "events/Mode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameManager;

// One kind of timed event: for how many day ends it runs and, for each
// intensity, what it adds to or takes from the kingdom, as percentages of
// the kingdom's figures or as fixed amounts.
//
// The catalogue's entries are design data shared by every game and never
// changed by play; starting an event runs a copy (Copy), which alone counts
// its LeftDuration down and remembers the entry it was made from.
class KEvent {
public:
	// The event's effect on one stock at one day end, at its ActiveIntensity:
	// the fixed amount, or that percentage of the stock's forecast (the
	// product first, the quotient truncated toward zero).
	std::int32_t GetNextResource(Resource resource, const GameManager &game) const;
	// Percentages of the population and of the happiness; nothing in UseAbsolute.
	std::int32_t GetPopulationModifier(const GameManager &game) const;
	float GetHappinessModifier(const GameManager &game) const;
	// The same shares of a population and of a happiness given.
	std::int32_t PopulationShareOf(std::int32_t population) const;
	float HappinessShareOf(float happiness) const;
	EventInfo GetInfo() const;
	// The figures the event applies each day end at its ActiveIntensity:
	// percentages (people and happiness too) or fixed amounts (stocks only).
	struct Effects {
		bool percent = true;
		std::int32_t gold = 0, food = 0, building = 0, people = 0, happiness = 0;
	};
	Effects EffectsAtIntensity() const;

	// One figure the event moves at each day end, at its active intensity:
	// a fixed amount, or a percentage of the figure (of a stock's forecast).
	struct Effect {
		enum class Figure { Gold, Building, Food, Population, Happiness };
		Figure figure = Figure::Gold;
		std::int32_t amount = 0;
		bool percent = false;
	};
	// The figures it moves, in the top bar's order; none of 0.
	std::vector<Effect> EffectList() const;

	// An independent running copy that remembers `origin` as the entry it was made from.
	static std::shared_ptr<KEvent> Copy(const std::shared_ptr<const KEvent> &origin);
	// The catalogue entry this running event was made from; none for a
	// catalogue entry itself and for an event rebuilt from a save file.
	const std::shared_ptr<const KEvent> &Origin() const { return origin; }

	// The limits an event's figures keep: the catalogue refuses a figure
	// outside them, and a saved running event outside them is not loaded.
	static constexpr std::int32_t MaxDuration = 60;
	static constexpr std::int32_t MaxPercent = 100;
	static constexpr std::int32_t MaxAbsolute = 10000;

	// The catalogue key: the asset's own name, which is not one of its fields.
	std::string assetName;

	std::string PortugueseExhibitionName = "Novo Evento";
	std::string EnglishExhibitionName = "New Event";
	std::string InternalName = "New Event";
	std::string PortugueseDescription = "Descreva-o aqui";
	std::string EnglishDescription = "Describe it here";
	std::int32_t Duration = 1;
	std::int32_t LeftDuration = 1;
	Intensity ActiveIntensity = Intensity::light;
	Mode mode = Mode::UsePercentage;
	Battle battle = Battle::Allowed;
	Chance chance = Chance::Normal;

	std::int32_t PercentGoldLight = 0;
	std::int32_t PercentFoodLight = 0;
	std::int32_t PercentBuildingLight = 0;
	std::int32_t PercentPeopleLight = 0;
	std::int32_t PercentHappinessLight = 0;
	std::int32_t PercentGoldMedium = 0;
	std::int32_t PercentFoodMedium = 0;
	std::int32_t PercentBuildingMedium = 0;
	std::int32_t PercentPeopleMedium = 0;
	std::int32_t PercentHappinessMedium = 0;
	std::int32_t PercentGoldHeavy = 0;
	std::int32_t PercentFoodHeavy = 0;
	std::int32_t PercentBuildingHeavy = 0;
	std::int32_t PercentPeopleHeavy = 0;
	std::int32_t PercentHappinessHeavy = 0;

	std::int32_t AbsoluteGoldLight = 0;
	std::int32_t AbsoluteFoodLight = 0;
	std::int32_t AbsoluteBuildingLight = 0;
	std::int32_t AbsoluteGoldMedium = 0;
	std::int32_t AbsoluteFoodMedium = 0;
	std::int32_t AbsoluteBuildingMedium = 0;
	std::int32_t AbsoluteGoldHeavy = 0;
	std::int32_t AbsoluteFoodHeavy = 0;
	std::int32_t AbsoluteBuildingHeavy = 0;

	bool showInInspector = true;

private:
	// The value of one quantity at the active intensity; 0 for an
	// intensity outside the three.
	std::int32_t AtIntensity(std::int32_t light, std::int32_t medium, std::int32_t heavy) const;

	std::shared_ptr<const KEvent> origin;
};
