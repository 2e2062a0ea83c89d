#include "core/GameManager.h"

#include "platform/Saturating.h"

#include "core/BattleStarter.h"
#include "core/RealmLedger.h"
#include "core/TimerPanel.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <cmath>

// A share of the food forecast: more than all of it would be a typo.
const platform::SettingsTable<GameManager> GameManager::DesignSettings = {
	{"foodInfluenceOverPopulationCoefficient", &GameManager::foodInfluenceOverPopulationCoefficient, 0, 1},
};

void GameManager::Start()
{
	Population = 10;
	battleManager = engine().FindObjectOfType<BattleStarter>();
	TimerPanel::OnDayEnd.Subscribe<&GameManager::OnDayEnd>(this);
	TimerPanel::OnBattleTime.Subscribe<&GameManager::TimerPanel_OnBattleTime>(this);
	// The forecast must be ready before the first day end.
	OnDayEnd();
	if(continueSavedGame)
		LoadGame();
}

void GameManager::OnApplicationQuit()
{
	TimerPanel::OnDayEnd.Unsubscribe<&GameManager::OnDayEnd>(this);
}

RealmLedger *GameManager::Ledger()
{
	// Remembered once found: the forecast runs at every day end, and a
	// search walks the whole scene.
	if(!ledgerHolder)
		ledgerHolder = dynamic_cast<platform::Component *>(engine().FindObjectOfType<RealmLedger>());
	return dynamic_cast<RealmLedger *>(ledgerHolder.Get());
}

std::int32_t GameManager::ComputeForecast(RealmLedger *ledger)
{
	GoldNext = 0;
	FoodNext = 0;
	BuildingNext = 0;
	std::int32_t heldMain = 0;
	if(ledger)
		for(const auto &yield : ledger->HeldProduction()) {
			if(yield.mainProperty)
				++heldMain;
			GoldNext = platform::SaturatingAdd(GoldNext, yield.gold);
			FoodNext = platform::SaturatingAdd(FoodNext, yield.food);
			BuildingNext = platform::SaturatingAdd(BuildingNext, yield.building);
		}
	return heldMain;
}

std::int32_t GameManager::PopulationGrowth(std::int32_t food) const
{
	// The share is a single-precision product: in double, a coefficient such
	// as 0.7 (stored a little below it) times 10 would floor to 6, not 7.
	float share = foodInfluenceOverPopulationCoefficient * static_cast<float>(food);
	return platform::SaturatingClamp(platform::SaturatingFloor(share));
}

std::int32_t GameManager::HeldFood()
{
	std::int32_t food = 0;
	if(auto *ledger = Ledger())
		for(const auto &yield : ledger->HeldProduction())
			food = platform::SaturatingAdd(food, yield.food);
	return food;
}

void GameManager::RecomputeForecast()
{
	ComputeForecast(Ledger());
	OnStocksChanged.Raise();
}

void GameManager::OnDayEnd()
{
	auto *ledger = Ledger();
	std::int32_t heldMain = ComputeForecast(ledger);

	Population = platform::SaturatingAdd(Population, PopulationGrowth(FoodNext));

	// A realm without main properties cannot be won by holding them all:
	// without this guard such a map would be won on its first frame.
	if(ledger && ledger->MainProperties() > 0 && heldMain == ledger->MainProperties())
		GameWon();
}

void GameManager::TimerPanel_OnBattleTime()
{
	if(!battleManager)
		battleManager = engine().FindObjectOfType<BattleStarter>();
	if(battleManager) {
		battleManager->BeginBattles();
		return;
	}
	// Without a battle manager no battle can be listed or fought: the day's
	// battles are over at once, as on a day without attacks.
	TimerPanel::OnBattleEnd();
}

void GameManager::UpdateComsumption()
{
	OnDayEnd();
	OnStocksChanged.Raise();
}

bool GameManager::CanPay(const UpgradeInformations &price) const
{
	return Gold >= price.Gold && Building >= price.Building && Food >= price.Food;
}

bool GameManager::ConsumeItens(const std::optional<UpgradeInformations> &upgradeInformations)
{
	if(!upgradeInformations)
		return false;
	const auto &price = *upgradeInformations;
	if(!CanPay(price))
		return false;
	Gold = platform::SaturatingSubtract(Gold, price.Gold);
	Food = platform::SaturatingSubtract(Food, price.Food);
	Building = platform::SaturatingSubtract(Building, price.Building);
	OnStocksChanged.Raise();
	return true;
}

void GameManager::GameWon()
{
	if(ending)
		return;
	ending = GameEnd{GameEnd::Outcome::Victory, GameEnd::Cause::AllMainProperties, 0, {}, {}};
	platform::Log::Plain("GAME WON");
	if(auto *panel = GameWonPanel.Get())
		panel->GameFinished();
	else
		platform::Log::Warning("GameManager: no victory screen in the scene.");
}

void GameManager::GameLost()
{
	GameLost(GameEnd{});
}

void GameManager::GameLost(const GameEnd &why)
{
	if(ending)
		return;
	ending = why;
	ending->outcome = GameEnd::Outcome::Defeat;
	platform::Log::Plain("GAME LOST");
	if(auto *panel = GameOverPanel.Get())
		panel->GameFinished();
	else
		platform::Log::Warning("GameManager: no defeat screen in the scene.");
}

bool GameManager::SaveGame()
{
	if(loadingSave) {
		platform::Log::Warning("GameManager: the saved game is still being loaded; nothing is saved.");
		return false;
	}
	if(saveGameHandler)
		return saveGameHandler();
	platform::Log::Warning("GameManager: this build cannot save a game.");
	return false;
}

void GameManager::LoadGame()
{
	if(loadSequence) {
		loadingSave = true;
		StartSequence(loadSequence());
	}
	else
		platform::Log::Warning("GameManager: this build cannot load a saved game.");
}
