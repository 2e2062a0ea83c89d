#pragma once

#include "events/BattleEffectOverHappiness.h"

#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/design/SettingsTable.h"

#include <cstdint>
#include <vector>

class BattleTally;
class GameManager;

// Moves the kingdom's happiness: at each day end by the running events'
// total, and after each day's battles by the battles won and lost, which
// become a modifier applied at that battle end and the following ones.
// Happiness is never clamped; the defeat check sees it as it is.
//
// It also keeps the game's count of battles won and lost, which the end
// screens show.
class HappinessManager : public platform::Singleton<HappinessManager> {
public:
	void Start() override;

	void TimerPanel_OnAfterDayEnd();
	void OnBattlesEnded();
	void NewBattleModifier();
	void ApplyBattleModifiers();

	std::int32_t BattlesWonInGame() const { return battlesWonInGame; }
	std::int32_t BattlesLostInGame() const { return battlesLostInGame; }
	// A continued game's counts, as they were when it was saved.
	void SetBattlesInGame(std::int32_t won, std::int32_t lost)
	{
		battlesWonInGame = won;
		battlesLostInGame = lost;
	}

	platform::Ref<GameManager> gm;
	BattleTally *bm = nullptr;
	std::vector<BattleEffectOverHappiness> battleEffectsOverHappiness;
	float happinessLostByLosingBattle = 5;
	float happinessGainedByWinningBattle = 5;
	std::int32_t numberOfTurnsBattlesAffectHappiness = 5;
	static const platform::SettingsTable<HappinessManager> DesignSettings;

private:
	std::int32_t Won() const;
	std::int32_t Lost() const;

	std::int32_t battlesWonInGame = 0;
	std::int32_t battlesLostInGame = 0;
};
