/*
 * Decides at the after-day-end step whether the game is lost and, if so, hands GameManager the
 * cause. Defeat() runs its tests in a fixed order and stops at the first that holds, so one cause
 * is reported even when several apply. The tests read the current totals and the property registry
 * and change nothing.
 */
#include "events/DefeatConditionManager.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

void DefeatConditionManager::Start()
{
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
	if(CheckMoneyDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Gold, static_cast<float>(game.Gold), {}, {}};
	// Takes the property itself instead of the yes/no check, because the ending carries its titles
	// in both languages.
	if(const auto *castle = LostCastle())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Castle, 0, castle->portugueseTitle, castle->englishTitle};
	if(CheckHappinessDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Happiness, game.Happiness, {}, {}};
	if(CheckPopulationDefeatCondition())
		return GameEnd{GameEnd::Outcome::Defeat, Cause::Population, static_cast<float>(game.Population), {}, {}};
	return std::nullopt;
}

bool DefeatConditionManager::CheckMoneyDefeatCondition() const
{
	// The limit itself already loses: with GameOverMoney at 0, a stock of 0 is a defeat and 1 is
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

const Property *DefeatConditionManager::LostCastle() const
{
	const auto kingdom = StartingKingdomController::Instance().PlayerKingdom();
	// A main property conquered from another kingdom can be lost again without defeat, since its
	// original kingdom differs.
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property && property->mainProperty && property->OriginalKingdom() == kingdom && !property->dominated)
			return property.Get();
	return nullptr;
}
