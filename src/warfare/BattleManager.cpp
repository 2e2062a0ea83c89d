#include "warfare/BattleManager.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"
#include "platform/Saturating.h"

#include <algorithm>

void BattleManager::AddBattleProperty(Property &prop, const BattleInformation &attackInformation)
{
	propertiesInBattle.emplace_back(&prop);
	battleInformations.push_back(attackInformation);
}

void BattleManager::ResetBattleList()
{
	propertiesInBattle = {};
	battleInformations = {};
}

// One sequence at a time: a second one would fight the same list again and
// end the turn twice. Properties listed meanwhile join the running one,
// which reads the list again before each battle.
void BattleManager::BeginBattles()
{
	if(shouldPlayBattles && !Fighting())
		battleRoutine = StartSequence(BattleRoutine());
}

void BattleManager::StopBattles()
{
	shouldPlayBattles = false;
	StopAllSequences();
}

void BattleManager::OnIndividualBattleEnded()
{
	TimerPanel::OnIndividualBattleEnd();
}

void BattleManager::OnBattlesEnd()
{
	TimerPanel::OnBattleEnd();
}

std::int32_t BattleManager::RollDie()
{
	if(scriptedDice)
		return scriptedDice();
	return engine().Rng().Range(minDiceNumber, maxDiceNumber + 1);
}

std::int32_t BattleManager::GetBattlePoints(std::int32_t soldiers)
{
	std::int32_t points = 0;
	for(std::int32_t i = 0; i < soldiers; ++i)
		points = platform::SaturatingAdd(points, RollDie());
	return points;
}

bool BattleManager::InvaderIsTheWinner(std::int32_t remainingAttackerSoldiers, std::int32_t)
{
	return remainingAttackerSoldiers > 0;
}

// Each soldier fights one duel: duel i sets attacker i against defender i,
// and a side that has run out of soldiers shows a 0. The attacker's die is
// drawn first. A higher die kills the opponent, a tie goes to the defender.
// When both sides have survivors after the last duel, the totals decide,
// ties again to the defender.
void BattleManager::SimulateBattle(std::int32_t attackerSoldiers, std::int32_t defenderSoldiers,
	std::int32_t &remainingAttackerSoldiers, std::int32_t &remainingDefenderSoldiers,
	std::int32_t &attackerBattlePoints, std::int32_t &defenderBattlerPoints)
{
	attackerBattlePoints = 0;
	defenderBattlerPoints = 0;
	remainingAttackerSoldiers = attackerSoldiers;
	remainingDefenderSoldiers = defenderSoldiers;

	if(defenderSoldiers == 0) {
		attackerBattlePoints = GetBattlePoints(attackerSoldiers);
		return;
	}

	// The count runs in 64 bits: at the top of a 32-bit garrison a 32-bit
	// counter would wrap before passing it, and the battle would never end.
	std::int64_t duels = std::max(attackerSoldiers, defenderSoldiers);
	for(std::int64_t i = 1; i <= duels; ++i) {
		std::int32_t a = i <= attackerSoldiers ? RollDie() : 0;
		std::int32_t d = i <= defenderSoldiers ? RollDie() : 0;
		if(a > d)
			remainingDefenderSoldiers = std::max(platform::SaturatingSubtract(remainingDefenderSoldiers, 1), 0);
		else
			remainingAttackerSoldiers = std::max(platform::SaturatingSubtract(remainingAttackerSoldiers, 1), 0);
		attackerBattlePoints = platform::SaturatingAdd(attackerBattlePoints, a);
		defenderBattlerPoints = platform::SaturatingAdd(defenderBattlerPoints, d);
	}

	if(remainingAttackerSoldiers > 0 && remainingDefenderSoldiers > 0) {
		if(attackerBattlePoints > defenderBattlerPoints)
			remainingDefenderSoldiers = 0;
		else
			remainingAttackerSoldiers = 0;
	}
}

// The list is read again before each battle, and the result counts stay
// until the next battle time, so the happiness rules read them when
// OnBattleEnded is raised. With nothing to wait for, everything runs at once
// inside battle time.
platform::Sequence BattleManager::BattleRoutine()
{
	TimerPanel::SetPause(true);
	numberOfBattlesLostByThePlayerLastTurn = 0;
	numberOfBattlesWonByThePlayerLastTurn = 0;

	// Where the player left the camera, to fly back there once the day's
	// battles are over, before a happening can come up.
	platform::Ref<CameraMovement> camera =
		playPresentation && !propertiesInBattle.empty() ? CameraMovement::OnMainCamera() : nullptr;
	platform::Vector2 playerView = camera ? camera->gameObject().WorldPosition().XY() : platform::Vector2{};

	for(std::size_t i = 0; i < propertiesInBattle.size(); ++i) {
		co_await IndividualBattle(propertiesInBattle[i], battleInformations[i]);
		OnIndividualBattleEnded();
	}
	if(camera)
		co_await camera->StartSequence(camera->FollowPosition(playerView));

	OnBattlesEnd();
	// The pause is one switch: clearing it here would let the day run under
	// troop editing switched on while the battles played.
	TimerPanel::SetPause(troopEditing && troopEditing());
	ResetBattleList();
}

platform::Sequence BattleManager::IndividualBattle(platform::Ref<Property> property, BattleInformation record)
{
	if(!property)
		co_return;
	platform::Ref<CameraMovement> camera = playPresentation ? CameraMovement::OnMainCamera() : nullptr;
	if(camera)
		co_await camera->StartSequence(camera->FollowPosition(property->gameObject().WorldPosition().XY()));
	if(camera) {
		AudioPlayer::Instance().Play("whoosh");
		co_await camera->StartSequence(camera->Zoom(true));
	}
	if(!property)
		co_return;

	std::int32_t remainingAttackers = 0, remainingDefenders = 0, attackerPoints = 0, defenderPoints = 0;
	SimulateBattle(record.attackingSoldiers, record.defendingSoldiers, remainingAttackers, remainingDefenders,
		attackerPoints, defenderPoints);

	platform::Ref<BattleView> window = playPresentation ? battleWindow : nullptr;
	if(window) {
		bool playerIsAttacking = record.attackingKingdom == StartingKingdomController::Instance().PlayerKingdom();
		window->NamePlace(property->portugueseTitle, property->englishTitle);
		window->Show(record.attackingSoldiers, record.defendingSoldiers, attackerPoints, defenderPoints, record,
			remainingAttackers, remainingDefenders, playerIsAttacking);
	}
	ApplyResult(*property, record, remainingAttackers, remainingDefenders);

	if(window)
		co_await window->CurrentBattle();
	if(camera) {
		AudioPlayer::Instance().Play("whoosh");
		co_await camera->StartSequence(camera->Zoom(false));
	}

	if(property) {
		property->UpdateSoldierInfo();
		property->UpdateSprite(*property);
	}
}

// WeakenCastle runs before ChangeKingdom, so the castles that give up
// soldiers are those of the kingdom that lost the property. A main
// property's loss weakens none.
void BattleManager::ApplyResult(Property &property, const BattleInformation &record, std::int32_t remainingAttackers,
	std::int32_t remainingDefenders)
{
	bool playerHeldIt = property.dominated;
	if(!InvaderIsTheWinner(remainingAttackers, remainingDefenders)) {
		++(playerHeldIt ? numberOfBattlesWonByThePlayerLastTurn : numberOfBattlesLostByThePlayerLastTurn);
		property.SetSoldiers(SoldierType::InProperty, remainingDefenders);
	}
	else {
		++(playerHeldIt ? numberOfBattlesLostByThePlayerLastTurn : numberOfBattlesWonByThePlayerLastTurn);
		property.SetDominated(!playerHeldIt, false);
		property.SetSoldiers(SoldierType::InProperty, remainingAttackers);
		if(!property.mainProperty)
			property.WeakenCastle();
		property.ChangeKingdom(record.attackingKingdom);
	}
	property.SetSoldiers(SoldierType::Enemy, 0);
}
