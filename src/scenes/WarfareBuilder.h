#pragma once

#include "core/Kingdom.h"
#include "scenes/RealmBuilder.h"
#include "scenes/RealmDesign.h"
#include "scenes/TroopsDesign.h"

#include "platform/Engine.h"

class GameManager;

// Adds the game scene's warfare to a built realm: the troop-order arrow
// template, the battle manager with its dice, the camera's controller with
// the world's box, and the computer kingdoms' behaviours that the realm's
// design marks (invasions, reinforcements, answers to the player's upgrades).
class WarfareBuilder {
public:
	static void Build(platform::Engine &engine, const TroopsDesign &troops, const RealmDesign &design,
		const RealmBuilder::Built &realm, GameManager &game, platform::GameObject &mainCamera);
	// The answers need the player's kingdom, so they are wired once it is
	// known: after the draw of a new game.
	static void WireUpgradeAnswers(platform::Engine &engine, const RealmDesign &design,
		const RealmBuilder::Built &realm, Kingdom playerKingdom);
};
