#include "scenes/WarfareBuilder.h"

#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "map/Property.h"
#include "scenes/SceneData.h"
#include "warfare/ArrowTemplate.h"
#include "warfare/BattleManager.h"
#include "warfare/EnemyUpgradeBehaviour.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/RequestReinforcements.h"

#include "platform/Log.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

Property *Find(const RealmBuilder::Built &realm, const std::string &name)
{
	auto *object = realm.registry ? realm.registry->FindChild(name) : nullptr;
	return object ? object->GetComponent<Property>() : nullptr;
}

platform::Color ReadColour(const nlohmann::json &data, const std::string &key, platform::Color fallback)
{
	auto found = data.find(key);
	if(found == data.end() || !found->is_string() || found->get<std::string>().size() != 7)
		return fallback;
	auto hex = found->get<std::string>();
	auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(static_cast<std::size_t>(at), 2), nullptr, 16)) / 255.0f; };
	try {
		return {channel(1), channel(3), channel(5), 1};
	}
	catch(const std::exception &) {
		return fallback;
	}
}

ArrowTemplate::Look ReadArrowLook(const nlohmann::json &data)
{
	ArrowTemplate::Look look;
	auto pictures = data.value("pictures", nlohmann::json::object());
	look.arrowPicture = pictures.value("Arrow", look.arrowPicture);
	look.battlePicture = pictures.value("Battle", look.battlePicture);
	look.abortPicture = pictures.value("Abort", look.abortPicture);
	look.numberPlate = pictures.value("NumberPlate", look.numberPlate);
	if(auto size = data.find("size"); size != data.end() && size->is_array() && size->size() == 2)
		look.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
	look.numberSize = data.value("numberSize", look.numberSize);
	look.numberColor = ReadColour(data, "numberColor", look.numberColor);
	look.sortingOrder = data.value("sortingOrder", look.sortingOrder);
	return look;
}

} // namespace

void WarfareBuilder::Build(platform::Engine &engine, const std::filesystem::path &contentFolder,
	const RealmDesign &design, const RealmBuilder::Built &realm, GameManager &game, platform::GameObject &mainCamera)
{
	auto data = ReadSceneData(contentFolder / "warfare" / "troops.json");
	try {
		game.arrowTemplate = ArrowTemplate::Make(ReadArrowLook(data.value("arrow", nlohmann::json::object())));
	}
	catch(const nlohmann::json::exception &problem) {
		platform::Log::Error(std::string("troops.json arrow: ") + problem.what() + "; using the default arrows.");
		game.arrowTemplate = ArrowTemplate::Make({});
	}

	auto dice = data.value("dice", nlohmann::json::object());
	auto &battles = engine.CreateObject("BattleManager").AddComponent<BattleManager>();
	battles.minDiceNumber = ReadInt(dice, "min", 1, "troops.json dice");
	battles.maxDiceNumber = ReadInt(dice, "max", 6, "troops.json dice");
	if(battles.minDiceNumber > battles.maxDiceNumber) {
		platform::Log::Error("troops.json dice: min is above max; using 1 to 6.");
		battles.minDiceNumber = 1;
		battles.maxDiceNumber = 6;
	}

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
