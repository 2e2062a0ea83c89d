#pragma once

#include "core/BattleInformation.h"
#include "core/BattleStarter.h"
#include "core/BattleTally.h"
#include "map/BattleList.h"
#include "map/Property.h"
#include "warfare/BattleView.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

#include <cstdint>
#include <functional>
#include <vector>

// Fights the day's battles at battle time, one attacked property after
// another, in the order they were listed: the camera flies to the property
// and zooms in, dice decide every soldier's duel, the property's garrison and
// holder take the result at once, the battle window plays the fight, and
// the camera zooms back out. It counts the battles the player won and lost
// this turn and keeps the day clock paused from the first battle to the end
// of the last, and on after it while troop editing is on. Every battle has the player on one side.
//
// Without a camera controller or a battle window, that part of a battle
// takes no time; with `playPresentation` false neither is used, and the
// whole list is fought at once inside battle time (headless runs, benchmarks).
class BattleManager : public platform::Component, public BattleList, public BattleStarter,
	public BattleTally {
public:
	void AddBattleProperty(Property &prop, const BattleInformation &attackInformation) override;
	void BeginBattles() override;
	void StopBattles() override;
	void OnIndividualBattleEnded();
	void OnBattlesEnd();

	std::int32_t NumberOfBattlesLostByThePlayerLastTurn() const override { return numberOfBattlesLostByThePlayerLastTurn; }
	std::int32_t NumberOfBattlesWonByThePlayerLastTurn() const override { return numberOfBattlesWonByThePlayerLastTurn; }
	const std::vector<platform::Ref<Property>> &PropertiesInBattle() const { return propertiesInBattle; }
	const std::vector<BattleInformation> &BattleInformations() const { return battleInformations; }
	bool Fighting() const override { return battleRoutine.Running(); }

	// The duels of A attackers against D defenders (see the .cpp); the last
	// four arguments receive the result.
	void SimulateBattle(std::int32_t attackerSoldiers, std::int32_t defenderSoldiers,
		std::int32_t &remainingAttackerSoldiers, std::int32_t &remainingDefenderSoldiers,
		std::int32_t &attackerBattlePoints, std::int32_t &defenderBattlerPoints);

	// Replaces the engine's generator for the dice: every die is then the
	// next value the function gives. An empty function restores the generator.
	void SetDice(std::function<std::int32_t()> dice) { scriptedDice = std::move(dice); }

	// Whether troop editing is on, asked when the last battle is over: the
	// edit switch's pause outlasts the battles. The scene sets it; unset
	// means off.
	std::function<bool()> troopEditing;

	platform::Ref<BattleView> battleWindow;
	std::int32_t minDiceNumber = 1;
	std::int32_t maxDiceNumber = 6;
	bool playPresentation = true;

private:
	void ResetBattleList();
	platform::Sequence BattleRoutine();
	platform::Sequence IndividualBattle(platform::Ref<Property> property, BattleInformation battleInformation);
	void ApplyResult(Property &property, const BattleInformation &record, std::int32_t remainingAttackers,
		std::int32_t remainingDefenders);
	std::int32_t RollDie();
	std::int32_t GetBattlePoints(std::int32_t soldiers);
	static bool InvaderIsTheWinner(std::int32_t remainingAttackerSoldiers, std::int32_t remainingDefenderSoldiers);

	std::vector<platform::Ref<Property>> propertiesInBattle;
	std::vector<BattleInformation> battleInformations;
	std::int32_t numberOfBattlesLostByThePlayerLastTurn = 0;
	std::int32_t numberOfBattlesWonByThePlayerLastTurn = 0;
	bool shouldPlayBattles = true;
	std::function<std::int32_t()> scriptedDice;
	platform::SequenceHandle battleRoutine;
};
