#pragma once

#include "core/GameEnd.h"
#include "core/GameFinishedScreen.h"
#include "platform/Singleton.h"
#include "platform/design/SettingsTable.h"
#include "core/UpgradeInformations.h"

#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"

#include <cstdint>
#include <functional>
#include <optional>

class BattleStarter;
class RealmLedger;

// The state of the player's kingdom: stocks, the forecast of the next day
// end, population and happiness. Recomputes the forecast and grows the
// population at each day end, checks for victory, pays for upgrades and starts
// the day's battles. Also holds the scene references that many parts of the
// game share (templates, canvases, end screens).
//
// It sees the map through RealmLedger and the battles through BattleStarter,
// both found by a scene search, so the economy depends on neither library.
class GameManager : public platform::Singleton<GameManager> {
public:
	void Start() override;
	void OnApplicationQuit() override;

	void OnDayEnd();
	void TimerPanel_OnBattleTime();
	// A day end's forecast and population step again, then the top bar:
	// used after the player gives a property up.
	void UpdateComsumption();
	// The forecast alone, recomputed from the held properties (no population
	// step, no victory test), then the top bar: used after loading a save.
	void RecomputeForecast();
	// Pays a price when every stock covers it; none (a property at its last
	// level) pays nothing.
	bool ConsumeItens(const std::optional<UpgradeInformations> &upgradeInformations);
	// Whether every stock covers the price.
	bool CanPay(const UpgradeInformations &price) const;
	// The population's growth from a day's food, as the day end adds it.
	std::int32_t PopulationGrowth(std::int32_t food) const;
	// The food the held properties will yield at the next day end, before
	// the events' share: what that day end grows the population with.
	std::int32_t HeldFood();

	// A game ends once: the first of these to be called starts its end
	// screen, and any later call (a defeat at the day end of a victory) does
	// nothing.
	void GameWon();
	void GameLost();
	void GameLost(const GameEnd &why);
	// How the game ended; none while it goes on.
	const std::optional<GameEnd> &Ending() const { return ending; }
	// False when the game could not be saved (the old save is kept), and
	// while a saved game is being put on the scene.
	bool SaveGame();
	// Neither over nor still being loaded: a game a save may be taken of
	// without being asked.
	bool InProgress() const { return !ending && !loadingSave; }
	void LoadGame();

	std::int32_t Population = 10;
	float foodInfluenceOverPopulationCoefficient = 0.1f;
	static const platform::SettingsTable<GameManager> DesignSettings;
	float Happiness = 100;
	bool CanBattle = true;
	std::int32_t PopulationNextEventModifier = 0;
	float HappinessNextEventModifier = 0;
	std::int32_t Gold = 1000;
	std::int32_t Food = 1000;
	std::int32_t Building = 1000;
	std::int32_t GoldNext = 0;
	std::int32_t FoodNext = 0;
	std::int32_t BuildingNext = 0;
	std::int32_t GoldNextEventModifier = 0;
	std::int32_t FoodNextEventModifier = 0;
	std::int32_t BuildingNextEventModifier = 0;

	// Shared scene references, set by the scene builder. An empty template
	// (no build) makes nothing: the parts that need it come with their own
	// builds.
	platform::Template happeningWindowTemplate;
	platform::Template happeningAnswerTemplate;
	platform::Template arrowTemplate;
	platform::Template NumSoldier;
	platform::Ref<platform::GameObject> EditButtons;
	platform::Ref<platform::GameObject> CanvasHUD;
	platform::Ref<platform::GameObject> CanvasBattle;
	platform::Ref<GameFinishedScreen> GameWonPanel;
	platform::Ref<GameFinishedScreen> GameOverPanel;

	// Set by the scene builder from the save system: the scene continues the
	// saved game instead of starting a new one.
	bool continueSavedGame = false;
	// Filled by the save library: writing the save file, and the load sequence
	// that overwrites the state from it. Empty until then; asking for either
	// is logged and does nothing.
	std::function<bool()> saveGameHandler;
	std::function<platform::Sequence()> loadSequence;
	// True while the load sequence runs, which clears it: a save taken then
	// would write the map's opening state over the saved game.
	bool loadingSave = false;

	// Raised whenever the stocks or the forecast change outside the day end
	// (a payment, a give-up), so the top bar can refresh.
	platform::Hook<GameManager> OnStocksChanged;

private:
	RealmLedger *Ledger();
	// Sets GoldNext, FoodNext and BuildingNext; gives how many main
	// properties the player holds.
	std::int32_t ComputeForecast(RealmLedger *ledger);

	BattleStarter *battleManager = nullptr;
	std::optional<GameEnd> ending;
	platform::Ref<platform::Component> ledgerHolder;
};
