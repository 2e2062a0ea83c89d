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
