#include "scenes/StateDump.h"

#include "core/GameManager.h"
#include "core/Kingdom.h"
#include "core/PropertyType.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using nlohmann::json;

// Floats keep three decimals: a float widened to double would print as
// 14.300000190734863, which no reader wants to compare against.
double Rounded(float value)
{
	return std::round(static_cast<double>(value) * 1000) / 1000;
}

json Stocks(const GameManager &game)
{
	return {
		{"gold", game.Gold},
		{"food", game.Food},
		{"building", game.Building},
		{"goldNext", game.GoldNext},
		{"foodNext", game.FoodNext},
		{"buildingNext", game.BuildingNext},
		{"population", game.Population},
		{"happiness", Rounded(game.Happiness)},
	};
}

json PropertyState(const Property &property)
{
	auto position = property.gameObject().WorldPosition();
	return {
		{"index", property.index},
		{"name", property.gameObject().Name()},
		{"type", PropertyTypeName(property.type)},
		{"kingdom", KingdomName(property.kingdom)},
		{"originalKingdom", KingdomName(property.OriginalKingdom())},
		{"dominated", property.dominated},
		{"mainProperty", property.mainProperty},
		{"level", static_cast<int>(property.Level())},
		{"soldiers", property.GetSoldiers(SoldierType::InProperty)},
		{"soldiersToGetOut", property.GetSoldiers(SoldierType::ToGetOut)},
		{"enemySoldiers", property.GetSoldiers(SoldierType::Enemy)},
		{"position", {Rounded(position.x), Rounded(position.y)}},
	};
}

// Where the main camera looks, so a reader can find a property on a
// screenshot: a world point p is at 360 + (p.x - x) * 640 / size, 640 - (p.y
// - y) * 640 / size on the 720x1280 reference screen.
json CameraState(const platform::Camera &camera)
{
	auto position = camera.Position();
	return {
		{"position", {Rounded(position.x), Rounded(position.y)}},
		{"orthographicSize", Rounded(camera.orthographicSize)},
	};
}

} // namespace

std::string StateDump::ToJson() const
{
	json state;
	auto *clock = engine.FindObjectOfType<TimerPanel>();
	state["day"] = clock ? json(clock->GetCurrentDay()) : json(nullptr);
	auto *game = engine.FindObjectOfType<GameManager>();
	state["stocks"] = game ? Stocks(*game) : json(nullptr);
	auto *starting = engine.FindObjectOfType<StartingKingdomController>();
	state["playerKingdom"] = starting ? json(KingdomName(starting->PlayerKingdom())) : json(nullptr);

	auto *camera = engine.FindObjectOfType<platform::Camera>();
	state["camera"] = camera ? CameraState(*camera) : json(nullptr);

	auto *registry = engine.FindObjectOfType<PropertyManager>();
	if(registry) {
		state["properties"] = json::array();
		for(const auto &property : registry->Propriedades)
			if(property)
				state["properties"].push_back(PropertyState(*property));
	}
	else
		state["properties"] = nullptr;
	return state.dump(1) + "\n";
}

bool StateDump::WriteTo(const std::filesystem::path &file) const
{
	if(platform::Files::WriteAtomically(file, ToJson()))
		return true;
	platform::Log::Error("The game state could not be written to " + file.string() + ".");
	return false;
}
