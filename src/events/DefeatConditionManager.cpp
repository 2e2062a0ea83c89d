/*
 * Checks the kingdom against its defeat limits after each day end and hands the first one reached
 * to the GameManager, which ends the game. The same limits also serve a forecast, which estimates
 * the next day's change and tells whether a figure would then stand at its limit. The checks read
 * the GameManager and the property registry afresh on each call, so nothing is cached between
 * days.
 */
#include "events/DefeatConditionManager.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"
#include "platform/Saturating.h"

#include <algorithm>

const platform::SettingsTable<DefeatConditionManager> DefeatConditionManager::DesignSettings = {
	{"GameOverMoney", &DefeatConditionManager::GameOverMoney, -100000, 0},
	{"GameOverHappiness", &DefeatConditionManager::GameOverHappiness, 0, 100},
	{"GameOverPopulation", &DefeatConditionManager::GameOverPopulation, 0, 10000},
};

void DefeatConditionManager::Start()
{
	// This hook is raised after OnDayEnd, so the limits are tested on the grown population. A
	// victory declared in OnDayEnd stands, because GameLost does nothing once an ending is set.
	TimerPanel::OnAfterDayEnd.Subscribe<&DefeatConditionManager::TimerPanel_OnAfterDayEnd>(this);
}

void DefeatConditionManager::TimerPanel_OnAfterDayEnd()
{
	if(auto why = Defeat())
		GameManager::Instance().GameLost(*why);
}

std::optional<GameEnd> DefeatConditionManager::Defeat() const
{
	const auto &game = GameManager::Instance();
	using Cause = GameEnd::Cause;
	// The order decides which cause is reported when several limits are reached on the same day:
	// gold, castle, happiness, then population.
	if(CheckMoneyDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Gold, static_cast<float>(game.Gold), {}, {}};
	if(const auto *castle = LostCastle()) {
		// A castle lost in battle wears its taker's colours; one the player
		// gave up still wears the player's (a give-up changes only the holder).
		const bool givenUp = castle->kingdom == StartingKingdomController::Instance().PlayerKingdom();
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Castle, 0, castle->portugueseTitle, castle->englishTitle,
			givenUp};
	}
	if(CheckHappinessDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Happiness, game.Happiness, {}, {}};
	if(CheckPopulationDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Population, static_cast<float>(game.Population), {}, {}};
	return std::nullopt;
}

bool DefeatConditionManager::CheckMoneyDefeatCondition() const
{
	// The limit itself already loses: with a limit of -500, -500 gold ends the game and -499 does
	// not.
	return GameManager::Instance().Gold <= GameOverMoney;
}

bool DefeatConditionManager::CheckCastleDefeatCondition() const
{
	return LostCastle() != nullptr;
}

bool DefeatConditionManager::CheckHappinessDefeatCondition() const
{
	return GameManager::Instance().Happiness <= static_cast<float>(GameOverHappiness);
}

bool DefeatConditionManager::CheckPopulationDefeatCondition() const
{
	return GameManager::Instance().Population <= GameOverPopulation;
}

bool DefeatConditionManager::LossEndsGame(const Property &property)
{
	return property.mainProperty && property.OriginalKingdom() == StartingKingdomController::Instance().PlayerKingdom();
}

const Property *DefeatConditionManager::LostCastle() const
{
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property && !property->dominated && LossEndsGame(*property))
			return property.Get();
	return nullptr;
}

std::int32_t DefeatConditionManager::PopulationChange() const
{
	auto &game = GameManager::Instance();
	// Events are asked about the population after growth. With 100 people, 50 held food and a
	// coefficient of 0.1, growth is 5 and the events see 105; if they answer -20, the result is
	// -15.
	std::int32_t growth = game.PopulationGrowth(game.HeldFood());
	std::int32_t change = growth;
	if(const auto *events = engine().FindObjectOfType<KEventManager>())
		change = platform::SaturatingAdd(change,
			events->NextPopulationChange(platform::SaturatingAdd(game.Population, growth)));
	return change;
}

bool DefeatConditionManager::NearDefeat(Figure figure) const
{
	const auto &game = GameManager::Instance();
	switch(figure) {
	case Figure::Gold:
		// An expected gain counts as 0, so it never hides a stock that is already at its limit.
		return platform::SaturatingAdd(game.Gold, std::min(game.GoldNext, 0)) <= GameOverMoney;
	case Figure::Population:
		return platform::SaturatingAdd(game.Population, std::min(PopulationChange(), 0)) <= GameOverPopulation;
	case Figure::Happiness: {
		float change = 0;
		if(const auto *events = engine().FindObjectOfType<KEventManager>())
			change += events->NextHappinessChange(game.Happiness);
		// Each battle effect counts once, whatever turns it has left. Gains and losses are summed
		// before the cap at 0, so +5 and -8 forecast -3.
		if(const auto *happiness = engine().FindObjectOfType<HappinessManager>())
			for(const auto &effect : happiness->battleEffectsOverHappiness)
				change += effect.happinessModifier;
		return game.Happiness + std::min(change, 0.0f) <= static_cast<float>(GameOverHappiness);
	}
	}
	return false;
}
