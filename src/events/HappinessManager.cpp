/*
 * Changes happiness along two separate paths, both driven by TimerPanel's events: the day end adds
 * the events' modifier, and the battles' end adds the effects of battles. Start must run first, as
 * the handlers use the GameManager it stores.
 */
#include "events/HappinessManager.h"

#include "core/BattleTally.h"
#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"

#include "platform/Engine.h"

#include <algorithm>

const platform::SettingsTable<HappinessManager> HappinessManager::DesignSettings = {
	{"happinessLostByLosingBattle", &HappinessManager::happinessLostByLosingBattle, 0, 100},
	{"happinessGainedByWinningBattle", &HappinessManager::happinessGainedByWinningBattle, 0, 100},
	{"numberOfTurnsBattlesAffectHappiness", &HappinessManager::numberOfTurnsBattlesAffectHappiness, 0, 1000},
};

void HappinessManager::Start()
{
	TimerPanel::OnAfterDayEnd.Subscribe<&HappinessManager::TimerPanel_OnAfterDayEnd>(this);
	TimerPanel::OnBattleEnded.Subscribe<&HappinessManager::OnBattlesEnded>(this);
	gm = &GameManager::Instance();
	bm = engine().FindObjectOfType<BattleTally>();
}

void HappinessManager::TimerPanel_OnAfterDayEnd()
{
	gm->Happiness += gm->HappinessNextEventModifier;
}

std::int32_t HappinessManager::Won() const
{
	// Without a tally both counts are 0, so no battle effect is ever created.
	return bm ? bm->NumberOfBattlesWonByThePlayerLastTurn() : 0;
}

std::int32_t HappinessManager::Lost() const
{
	return bm ? bm->NumberOfBattlesLostByThePlayerLastTurn() : 0;
}

void HappinessManager::OnBattlesEnded()
{
	const auto won = Won(), lost = Lost();
	battlesWonInGame += won;
	battlesLostInGame += lost;
	// The new effect is added before the effects are applied, so today's battles count at once.
	// Older effects still apply on days without battles.
	if(won > 0 || lost > 0)
		NewBattleModifier();
	if(!battleEffectsOverHappiness.empty())
		ApplyBattleModifiers();
}

void HappinessManager::NewBattleModifier()
{
	// With the defaults, 2 won and 1 lost give 5 × 2 − 5 × 1 = +5, applied at 5 battle ends for
	// +25 in all.
	float modifier = happinessGainedByWinningBattle * static_cast<float>(Won())
		- happinessLostByLosingBattle * static_cast<float>(Lost());
	battleEffectsOverHappiness.emplace_back(modifier, numberOfTurnsBattlesAffectHappiness);
}

void HappinessManager::ApplyBattleModifiers()
{
	for(auto &effect : battleEffectsOverHappiness) {
		gm->Happiness += effect.happinessModifier;
		--effect.numberOfTurns;
	}
	// Exactly 0: a count that started at 0 passes below it and never ends.
	std::erase_if(battleEffectsOverHappiness, [](const auto &effect) { return effect.numberOfTurns == 0; });
	if(auto *hud = engine().FindObjectOfType<HudInfoManager>())
		hud->UpdateHUD();
}
