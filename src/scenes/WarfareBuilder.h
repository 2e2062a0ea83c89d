#pragma once

#include "scenes/RealmBuilder.h"
#include "scenes/RealmDesign.h"

#include "platform/Engine.h"

#include <filesystem>

class GameManager;

// Adds the game scene's warfare to a built realm: the troop-order arrow
// template, the battle manager with its dice, the camera's controller with
// the world's box, and the computer kingdoms' behaviours that the realm's
// design marks (invasions, reinforcements, answers to the player's upgrades).
class WarfareBuilder {
public:
	static void Build(platform::Engine &engine, const std::filesystem::path &contentFolder, const RealmDesign &design,
		const RealmBuilder::Built &realm, GameManager &game, platform::GameObject &mainCamera);
};
