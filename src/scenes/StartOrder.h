#pragma once

#include "platform/Engine.h"

// The start order of the game's classes. Handlers subscribe to the day clock's
// hooks when their objects start, so this table fixes the order in which every
// hook's handlers run: docs/day-pipeline.md explains each choice. Lower starts
// first; classes with the same rank start in creation order.
namespace StartOrder {

enum Rank : int {
	Clock = 10,           // TimerPanel
	Audio = 20,           // AudioPlayer, VolumeManager, music managers
	Registry = 30,        // PropertyManager: numbers the properties
	StartingKingdom = 40, // StartingKingdomController: centres the camera over the player's kingdom
	Economy = 50,         // GameManager
	Events = 60,          // KEventManager: first at OnAfterDayEnd, so that happiness, the defeat
	                      // check and the top bar see this day end's event totals
	Happiness = 70,       // HappinessManager
	Defeat = 80,          // DefeatConditionManager
	TopBar = 90,          // HudInfoManager
	EventList = 100,      // EventPanel
	Happenings = 110,     // KHappeningManager
	Properties = 200,     // Property
	Arrows = 210,         // BattleArrowController (made by each property as it starts)
	Invasions = 220,      // InvasionBehaviour
	EnemyUpgrades = 230,  // EnemyUpgradeBehaviour
	Reinforcements = 300, // RequestReinforcements
	AutoSaving = 400,     // AutoSave: last at OnBattleEnded, so the day end's save holds the whole day
	SceneStarted = 1000,  // LoadingPanelHider: hides the loading screen once everything else has started
};

// Gives the engine the rank of every game class that has one.
void Apply(platform::Engine &engine);

} // namespace StartOrder
