/*
 * Gathers a snapshot of the running game in one pass: the single figures first, then one record
 * per property, then the running events, converted one at a time.
 */
#include "save/SaveCapture.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/KEventManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/EventSaveConversion.h"

#include "platform/Log.h"

SaveData SaveCapture::Take(const GameManager &game, const TimerPanel *clock, const PropertyManager &registry,
	KEventManager &events, const StartingKingdomController &starting, const platform::GameObject *camera)
{
	SaveData data;
	data.population = game.Population;
	data.happiness = game.Happiness;
	data.gold = game.Gold;
	data.food = game.Food;
	data.building = game.Building;
	data.day = clock ? clock->GetCurrentDay() : 0;
	data.playerKingdom = starting.PlayerKingdom();
	// Without a camera the position keeps SaveData's default of 0, 0.
	if(camera) {
		auto position = camera->WorldPosition();
		data.cameraX = position.x;
		data.cameraY = position.y;
	}

	// Sized before the loop because records are stored by index, not in registry order: a property
	// met first with index 3 goes to slot 3.
	data.properties.resize(registry.Propriedades.size());
	for(const auto &property : registry.Propriedades) {
		if(!property)
			continue;
		// The index becomes a subscript below, so it must lie within the table: with 5 entries, 4
		// is stored, while 5 and -1 are logged and passed over.
		if(property->index < 0 || static_cast<std::size_t>(property->index) >= data.properties.size()) {
			platform::Log::Error("Property " + property->gameObject().Name() + " has index "
				+ std::to_string(property->index) + ", outside the registry; it is not saved.");
			continue;
		}
		data.properties[static_cast<std::size_t>(property->index)] = {property->index, property->dominated,
			property->GetSoldiers(SoldierType::InProperty), property->Level(), property->kingdom};
	}
	// None, not an empty list, when no event runs: the file tells them apart.
	const auto &running = events.GetAllActiveEvents();
	if(!running.empty()) {
		EventSaveConversion conversion;
		data.activeEvents.emplace();
		data.activeEvents->reserve(running.size());
		for(const auto &event : running)
			if(event)
				data.activeEvents->push_back(conversion.ToSave(*event));
	}
	return data;
}
