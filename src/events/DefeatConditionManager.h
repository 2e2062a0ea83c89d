#pragma once

#include "core/DayOutlook.h"
#include "core/GameEnd.h"

#include "platform/Singleton.h"
#include "platform/design/SettingsTable.h"

#include <cstdint>
#include <optional>

class Property;

// Tests at every day end whether the game is lost: the gold, the happiness
// or the population at or below its limit, or a main property that the
// player's kingdom started with no longer held. The first that holds, in
// the order money, castles, happiness, population, is the reason the end
// screen gives.
//
// It also tells the top bar what the next day end will do: the population's
// change (the food's growth, then the running events' share) and which figure
// that day's change may bring to its limit. For happiness the change is the
// events' share and the battles' lasting effects; for gold the forecast.
class DefeatConditionManager : public platform::Singleton<DefeatConditionManager>, public DayOutlook {
public:
	void Start() override;

	void TimerPanel_OnAfterDayEnd();
	bool CheckMoneyDefeatCondition() const;
	bool CheckCastleDefeatCondition() const;
	bool CheckHappinessDefeatCondition() const;
	bool CheckPopulationDefeatCondition() const;
	// Why the game is lost now, or none.
	std::optional<GameEnd> Defeat() const;

	// Whether losing `property` now would end the game at the next day end:
	// a main property that the player's kingdom started with.
	static bool LossEndsGame(const Property &property);

	std::int32_t PopulationChange() const override;
	bool NearDefeat(Figure figure) const override;

	std::int32_t GameOverMoney = 0;
	std::int32_t GameOverHappiness = 0;
	std::int32_t GameOverPopulation = 0;
	static const platform::SettingsTable<DefeatConditionManager> DesignSettings;

private:
	// The first main property of the player's starting kingdom that is no longer held.
	const Property *LostCastle() const;
};
