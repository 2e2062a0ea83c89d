#include "scenes/WarfareBuilder.h"

#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "map/Property.h"
#include "ui/SoldierPanel.h"
#include "warfare/ArrowTemplate.h"
#include "warfare/BattleManager.h"
#include "warfare/EnemyUpgradeBehaviour.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/RequestReinforcements.h"

#include "platform/physics/BoxCollider2D.h"

namespace {

Property *Find(const RealmBuilder::Built &realm, const std::string &name)
{
	auto *object = realm.registry ? realm.registry->FindChild(name) : nullptr;
	return object ? object->GetComponent<Property>() : nullptr;
}

} // namespace

void WarfareBuilder::Build(platform::Engine &engine, const TroopsDesign &troops, const RealmDesign &design,
	const RealmBuilder::Built &realm, GameManager &game, platform::GameObject &mainCamera)
{
	game.arrowTemplate = ArrowTemplate::Make(troops.arrow);
	auto &battles = engine.CreateObject("BattleManager").AddComponent<BattleManager>();
	battles.minDiceNumber = troops.minDice;
	battles.maxDiceNumber = troops.maxDice;
	battles.troopEditing = [] { return SoldierPanel::isEditButtonsEnable; };

	// The camera keeps its view inside the world's box.
	auto &world = engine.CreateObject("World");
	auto &worldBox = world.AddComponent<platform::BoxCollider2D>();
	world.transform.localPosition = {design.worldLeft + design.worldWidth / 2, design.worldBottom + design.worldHeight / 2, 0};
	worldBox.size = {design.worldWidth, design.worldHeight};
	mainCamera.AddComponent<CameraMovement>().worldCollider = &worldBox;

	for(const auto &entry : design.properties) {
		auto *property = Find(realm, entry.name);
		if(!property)
			continue;
		if(entry.invasion)
			property->gameObject().AddComponent<InvasionBehaviour>();
	}
	// Reinforcements come after every invasion and every property in the
	// start order (StartOrder.h); their creation order only ranks them among
	// themselves.
	for(const auto &entry : design.properties) {
		auto *castle = Find(realm, entry.name);
		if(!castle || !entry.hasReinforcements)
			continue;
		auto &reinforcements = castle->gameObject().AddComponent<RequestReinforcements>();
		reinforcements.turnInterval = entry.turnInterval;
		for(const auto &quarter : entry.reinforcementQuarters)
			if(auto *barracks = Find(realm, quarter))
				reinforcements.neighborBarracks.emplace_back(barracks);
	}

}

// One answer per computer kingdom. The player's own properties never answer
// the player: they are left out of every list, so the list of the player's
// kingdom is left out whole.
void WarfareBuilder::WireUpgradeAnswers(platform::Engine &engine, const RealmDesign &design,
	const RealmBuilder::Built &realm, Kingdom playerKingdom)
{
	auto &answers = engine.CreateObject("EnemyUpgrades");
	for(const auto &answer : design.upgradeAnswers) {
		std::vector<platform::Ref<Property>> members;
		for(const auto &name : answer.properties)
			if(auto *member = Find(realm, name); member && member->kingdom != playerKingdom)
				members.emplace_back(member);
		if(members.empty())
			continue;
		auto &behaviour = answers.AddComponent<EnemyUpgradeBehaviour>();
		behaviour.myProperties = std::move(members);
		for(const auto &entry : design.properties)
			if(auto *property = Find(realm, entry.name))
				behaviour.ListenTo(*property);
	}
}
