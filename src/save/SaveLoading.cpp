#include "save/SaveLoading.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/EventSaveConversion.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <vector>

platform::Sequence SaveLoading::Run(GameManager &game, bool atSceneStart, std::function<void(Kingdom)> loaded)
{
	TimerPanel::SetPause(true);
	// The scene's objects start in one pass, the properties after the game
	// manager; a property's start draws the garrison of a property nobody
	// holds, which must not overwrite the saved one. So the state goes on
	// from the next frame, once every object of the scene has started.
	do
		co_await platform::WaitForNextFrame();
	while(!PropertyManager::Instance().HasFinishedSettingUp());

	auto &engine = platform::Engine::Current();
	auto &registry = PropertyManager::Instance();
	auto save = SaveSystem::Load([&registry](const SaveData &data) { return Mismatch(data, registry); });
	game.loadingSave = false;
	if(!save.data) {
		TimerPanel::SetPause(false);
		if(atSceneStart && engine.ActiveScene()) {
			platform::Log::Warning("The saved game could not be loaded (" + save.reason + "); a new game starts.");
			SaveSystem::newGame = true;
			SaveNotice::ShowInNextScene(SaveNotice::CouldNotRead);
			engine.LoadScene(engine.ActiveScene()->Name());
		}
		else {
			platform::Log::Warning("The saved game could not be loaded (" + save.reason + "); the game goes on.");
			SaveNotice::Show(SaveNotice::CouldNotRead);
		}
		co_return;
	}

	auto &starting = StartingKingdomController::Instance();
	Apply(*save.data, game, engine.FindObjectOfType<TimerPanel>(), registry, KEventManager::Instance(), starting,
		starting.mainCamera.Get());
	if(auto *happiness = engine.FindObjectOfType<HappinessManager>()) {
		SaveStats stats = SaveSystem::LoadStats();
		happiness->SetBattlesInGame(stats.battlesWon, stats.battlesLost);
	}
	if(loaded)
		loaded(save.data->playerKingdom);
	if(save.fromBackup)
		SaveNotice::Show(SaveNotice::ReadTheBackup);
	TimerPanel::SetPause(false);
}

std::string SaveLoading::Mismatch(const SaveData &data, const PropertyManager &registry)
{
	std::size_t count = registry.Propriedades.size();
	if(data.properties.size() != count)
		return "the save holds " + std::to_string(data.properties.size()) + " properties and the map "
			+ std::to_string(count);
	std::vector<bool> seen(count, false);
	for(std::size_t i = 0; i < data.properties.size(); ++i) {
		std::int32_t index = data.properties[i].index;
		if(index < 0 || static_cast<std::size_t>(index) >= count)
			return "properties[" + std::to_string(i) + "] is property " + std::to_string(index) + ", outside the map's 0 to "
				+ std::to_string(count - 1);
		if(seen[static_cast<std::size_t>(index)])
			return "property " + std::to_string(index) + " is saved twice";
		seen[static_cast<std::size_t>(index)] = true;
	}
	return {};
}

void SaveLoading::Apply(const SaveData &data, GameManager &game, TimerPanel *clock, PropertyManager &registry,
	KEventManager &events, StartingKingdomController &starting, platform::GameObject *camera)
{
	game.Population = data.population;
	game.Happiness = data.happiness;
	game.Gold = data.gold;
	game.Food = data.food;
	game.Building = data.building;
	if(clock)
		clock->SetCurrentDay(data.day);
	starting.SetPlayerKingdom(data.playerKingdom);
	if(camera) {
		auto position = camera->WorldPosition();
		camera->SetWorldPosition({data.cameraX, data.cameraY, position.z});
	}

	std::vector<Property *> moved;
	for(const auto &saved : data.properties) {
		Property *property = registry.Propriedades[static_cast<std::size_t>(saved.index)].Get();
		if(!property)
			continue;
		property->SetDominated(saved.dominated, false);
		property->SetSoldiers(SoldierType::InProperty, saved.soldiers);
		property->SetLevel(saved.level); // redraws the picture for the level
		property->UpdateSoldierInfo();
		if(property->kingdom != saved.kingdom && !property->mainProperty)
			moved.push_back(property);
		property->kingdom = saved.kingdom;
		// Again, so that the picture and lines wear the restored kingdom.
		property->UpdateSprite(*property);
	}
	// A property that changed kingdom in the saved game counts the castles of
	// its new kingdom, as the change gave it; those of the map's kingdom would
	// make its next loss weaken a kingdom that lost nothing. Once every
	// castle wears its saved kingdom, so that the lists are the saved realm's.
	// One list a kingdom, shared.
	registry.CastlesChanged();
	for(Property *property : moved)
		property->myCastles = registry.CastlesOf(property->kingdom);

	if(data.activeEvents) {
		events.ClearActiveEvents();
		for(const auto &saved : *data.activeEvents)
			events.AddActiveEvent(EventSaveConversion::ToEvent(saved));
	}

	// The forecast of the loaded realm, not of the map's design-time holders,
	// as a payment would recompute it; that also refreshes the top bar.
	game.RecomputeForecast();
	if(auto *hud = platform::Engine::Current().FindObjectOfType<HudInfoManager>())
		hud->UpdateHUD();
}
