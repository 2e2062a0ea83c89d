/*
 * Takes a snapshot of the running game as JSON text and writes it to a file or to the standard
 * output. ToJson looks up each manager through the engine and lets the small functions above it
 * turn game objects into JSON values. A manager that is not found gives null under its keys, so
 * the top-level keys are the same on every screen. WriteTo picks the target, and logs and returns
 * false when the writing fails.
 */
#include "scenes/StateDump.h"

#include "core/GameManager.h"
#include "core/Kingdom.h"
#include "core/PropertyType.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/PropertyArrow.h"
#include "map/StartingKingdomController.h"
#include "warfare/BattleArrowController.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace {

using nlohmann::json;

// Floats keep three decimals: a float widened to double would print as
// 14.300000190734863, which no reader wants to compare against.
double Rounded(float value)
{
	// Widened before the multiplication, so the rounding is done in double: 14.3f times 1000 is
	// about 14300.0002, which rounds to 14300 and gives 14.3. NaN and infinity pass through, and
	// nlohmann::json prints them as null.
	return std::round(static_cast<double>(value) * 1000) / 1000;
}

json Stocks(const GameManager &game)
{
	// nlohmann::json makes an object of a braced list only when every item is a pair that starts
	// with a string; one item of another shape would turn the whole list into an array.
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

// What the running events did at the latest day end.
json EventTotals(const GameManager &game)
{
	return {
		{"gold", game.GoldNextEventModifier},
		{"food", game.FoodNextEventModifier},
		{"building", game.BuildingNextEventModifier},
		{"population", game.PopulationNextEventModifier},
		{"happiness", Rounded(game.HappinessNextEventModifier)},
		{"canBattle", game.CanBattle},
	};
}

// Why the game ended: the cause, the figure that reached its limit, the fallen castle.
json Reason(const GameEnd &ending)
{
	// Indexed by the number of the cause, so the names must keep the order of GameEnd::Cause, and
	// a new cause needs its name at the same place.
	constexpr const char *causes[] = {"allMainProperties", "gold", "castle", "happiness", "population", "unknown"};
	json reason{{"cause", causes[static_cast<int>(ending.cause)]}, {"value", Rounded(ending.value)}};
	// The "castle" key is there for this cause alone; readers must expect it to be absent for the
	// others.
	if(ending.cause == GameEnd::Cause::Castle)
		reason["castle"] = ending.englishCastle;
	return reason;
}

// Each outgoing arrow: its kind, its order, and the centre of its tap box,
// where a script taps it.
json ArrowStates(const Property &property)
{
	// Indexed by the arrow's kind. The mask keeps the index within the four names: 2 gives
	// "Abort", and 5 would wrap round to 1, "Battle".
	constexpr const char *kinds[] = {"Arrow", "Battle", "Abort", "Disabled"};
	// Started as an array, so a property without arrows gives an empty list and not null.
	json arrows = json::array();
	for(const auto &out : property.ArrowsComingOut) {
		const PropertyArrow *arrow = out.Get();
		// Arrows that are gone or lead nowhere are left out, so a place in this list need not
		// match the place in `ArrowsComingOut`.
		if(!arrow || !arrow->Destination())
			continue;
		json entry{{"to", arrow->Destination()->gameObject().Name()},
			{"kind", kinds[static_cast<int>(arrow->GetTipo()) & 3]}};
		// Only a BattleArrowController carries an order. Other arrows get no "order" key, which
		// keeps them apart from an order of 0.
		if(const auto *order = dynamic_cast<const BattleArrowController *>(arrow))
			entry["order"] = order->GetSoldiersToBeTransfered();
		if(const auto *box = arrow->gameObject().GetComponentInChildren<platform::MapTapTarget>(true)) {
			auto centre = box->WorldCenter();
			// Two numbers in braces become an array, because the items are not pairs with a string
			// in front.
			entry["tapAt"] = {Rounded(centre.x), Rounded(centre.y)};
		}
		arrows.push_back(entry);
	}
	return arrows;
}

json PropertyState(const Property &property)
{
	auto position = property.gameObject().WorldPosition();
	// Type and kingdoms are written by name, the level as a plain integer. Position and tap points
	// are both world coordinates with the same rounding, so they can be compared.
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
		{"arrows", ArrowStates(property)},
	};
}

// Where the main camera looks, so a reader can find a property on a
// screenshot: a world point p is at 360 + (p.x - x) * 640 / size, 640 - (p.y
// - y) * 640 / size on the 720x1280 reference screen.
json CameraState(const platform::Camera &camera)
{
	// For a camera at (10, 20) with size 16, one world unit is 640 / 16 = 40 pixels, and the point
	// (12, 24) is at 360 + 2 * 40 = 440, 640 - 4 * 40 = 480.
	auto position = camera.Position();
	return {
		{"position", {Rounded(position.x), Rounded(position.y)}},
		{"orthographicSize", Rounded(camera.orthographicSize)},
	};
}

// Every field of a running event, enumerations by name.
json EventState(const KEvent &kevt)
{
	// The keys repeat the field names letter for letter. A field added to KEvent appears in the
	// dump only once it is listed here.
	return {
		{"assetName", kevt.assetName},
		{"PortugueseExhibitionName", kevt.PortugueseExhibitionName},
		{"EnglishExhibitionName", kevt.EnglishExhibitionName},
		{"InternalName", kevt.InternalName},
		{"PortugueseDescription", kevt.PortugueseDescription},
		{"EnglishDescription", kevt.EnglishDescription},
		{"Duration", kevt.Duration},
		{"LeftDuration", kevt.LeftDuration},
		{"ActiveIntensity", IntensityNames.Name(kevt.ActiveIntensity)},
		{"mode", ModeNames.Name(kevt.mode)},
		{"battle", BattleNames.Name(kevt.battle)},
		{"chance", ChanceNames.Name(kevt.chance)},
		{"PercentGoldLight", kevt.PercentGoldLight},
		{"PercentFoodLight", kevt.PercentFoodLight},
		{"PercentBuildingLight", kevt.PercentBuildingLight},
		{"PercentPeopleLight", kevt.PercentPeopleLight},
		{"PercentHappinessLight", kevt.PercentHappinessLight},
		{"PercentGoldMedium", kevt.PercentGoldMedium},
		{"PercentFoodMedium", kevt.PercentFoodMedium},
		{"PercentBuildingMedium", kevt.PercentBuildingMedium},
		{"PercentPeopleMedium", kevt.PercentPeopleMedium},
		{"PercentHappinessMedium", kevt.PercentHappinessMedium},
		{"PercentGoldHeavy", kevt.PercentGoldHeavy},
		{"PercentFoodHeavy", kevt.PercentFoodHeavy},
		{"PercentBuildingHeavy", kevt.PercentBuildingHeavy},
		{"PercentPeopleHeavy", kevt.PercentPeopleHeavy},
		{"PercentHappinessHeavy", kevt.PercentHappinessHeavy},
		{"AbsoluteGoldLight", kevt.AbsoluteGoldLight},
		{"AbsoluteFoodLight", kevt.AbsoluteFoodLight},
		{"AbsoluteBuildingLight", kevt.AbsoluteBuildingLight},
		{"AbsoluteGoldMedium", kevt.AbsoluteGoldMedium},
		{"AbsoluteFoodMedium", kevt.AbsoluteFoodMedium},
		{"AbsoluteBuildingMedium", kevt.AbsoluteBuildingMedium},
		{"AbsoluteGoldHeavy", kevt.AbsoluteGoldHeavy},
		{"AbsoluteFoodHeavy", kevt.AbsoluteFoodHeavy},
		{"AbsoluteBuildingHeavy", kevt.AbsoluteBuildingHeavy},
		{"showInInspector", kevt.showInInspector},
	};
}

} // namespace

std::string StateDump::ToJson() const
{
	json state;
	// Which screen the run ended on: the main menu has no game state.
	state["scene"] = engine.ActiveScene() ? json(engine.ActiveScene()->Name()) : json(nullptr);
	// Both sides are wrapped in json because a conditional needs one common type, which a number
	// and nullptr do not have.
	auto *clock = engine.FindObjectOfType<TimerPanel>();
	state["day"] = clock ? json(clock->GetCurrentDay()) : json(nullptr);
	auto *game = engine.FindObjectOfType<GameManager>();
	state["stocks"] = game ? Stocks(*game) : json(nullptr);
	state["eventTotals"] = game ? EventTotals(*game) : json(nullptr);
	// Set to null first, so both keys exist while the game is still running and when there is no
	// game at all.
	state["outcome"] = nullptr;
	state["reason"] = nullptr;
	if(game && game->Ending()) {
		const auto &ending = *game->Ending();
		// Any outcome other than Victory is written as "defeat".
		state["outcome"] = ending.outcome == GameEnd::Outcome::Victory ? "victory" : "defeat";
		state["reason"] = Reason(ending);
	}
	if(auto *happiness = engine.FindObjectOfType<HappinessManager>()) {
		// An empty list says that the manager is there with nothing to report, null that there is
		// no manager. The other lists below follow the same rule.
		state["happinessModifiers"] = json::array();
		for(const auto &effect : happiness->battleEffectsOverHappiness)
			state["happinessModifiers"].push_back(
				{{"happinessModifier", Rounded(effect.happinessModifier)}, {"numberOfTurns", effect.numberOfTurns}});
	}
	else
		state["happinessModifiers"] = nullptr;
	if(auto *happenings = engine.FindObjectOfType<KHappeningManager>()) {
		state["happeningHistory"] = json::array();
		for(const auto &happening : happenings->KHappeningsHistory)
			state["happeningHistory"].push_back(happening->assetName);
	}
	else
		state["happeningHistory"] = nullptr;
	auto *starting = engine.FindObjectOfType<StartingKingdomController>();
	state["playerKingdom"] = starting ? json(KingdomName(starting->PlayerKingdom())) : json(nullptr);

	auto *camera = engine.FindObjectOfType<platform::Camera>();
	state["camera"] = camera ? CameraState(*camera) : json(nullptr);

	// In running order, which is the order their effects are summed in.
	if(auto *events = engine.FindObjectOfType<KEventManager>()) {
		state["activeEvents"] = json::array();
		for(const auto &kevt : events->KEventsActives)
			state["activeEvents"].push_back(EventState(*kevt));
	}
	else
		state["activeEvents"] = nullptr;

	auto *registry = engine.FindObjectOfType<PropertyManager>();
	if(registry) {
		state["properties"] = json::array();
		// Empty entries are skipped, so a property is to be found by its "index" and not by its
		// place in this list.
		for(const auto &property : registry->Propriedades)
			if(property)
				state["properties"].push_back(PropertyState(*property));
	}
	else
		state["properties"] = nullptr;
	// Indented by one space a level. A plain nlohmann::json object sorts its keys, so the text is
	// in alphabetical order and not in the order of the assignments above. Text that is not valid
	// UTF-8 makes dump throw.
	return state.dump(1) + "\n";
}

bool StateDump::WriteTo(const std::filesystem::path &file) const
{
	if(file == "-") {
		// Flushed before the stream is tested, so that a failed write shows here and not after
		// true was returned.
		std::cout << ToJson() << std::flush;
		if(std::cout)
			return true;
		platform::Log::Error("The game state could not be written to the standard output.");
		return false;
	}
	// The whole text is made before the file is touched, so an exception in ToJson leaves an
	// existing file as it was.
	if(platform::Files::WriteAtomically(file, ToJson()))
		return true;
	platform::Log::Error("The game state could not be written to " + file.string() + ".");
	return false;
}
