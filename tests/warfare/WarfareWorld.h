#pragma once

#include "HookDriver.h"

#include "map/MapWorld.h"

#include "core/TimerPanel.h"
#include "map/StartingKingdomController.h"
#include "warfare/ArrowTemplate.h"
#include "warfare/BattleArrowController.h"
#include "warfare/BattleManager.h"
#include "warfare/SendTroopsBox.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>

// A small realm with the real troop-order arrows, a battle manager and the
// player's kingdom (Blue unless a test says otherwise).
class WarfareWorld : public MapWorld {
protected:
	WarfareWorld()
	{
		game->EditButtons = &Create("EditButtons");
		game->arrowTemplate = ArrowTemplate::Make({});
		kingdoms = &Create("StartingKingdom").AddComponent<StartingKingdomController>();
		kingdoms->SetPlayerKingdom(Kingdom::Blue);
		battles = &Create("BattleManager").AddComponent<BattleManager>();
	}

	static BattleArrowController &ArrowBetween(Property &from, Property &to)
	{
		for(const auto &arrow : from.ArrowsComingOut)
			if(arrow && arrow->Destination() == &to)
				return dynamic_cast<BattleArrowController &>(*arrow);
		throw std::logic_error("no arrow between these properties");
	}
	static std::int32_t Garrison(const Property &property) { return property.GetSoldiers(SoldierType::InProperty); }
	static void SetGarrison(Property &property, std::int32_t soldiers)
	{
		property.SetSoldiers(SoldierType::InProperty, soldiers);
	}

	// Every die from here on is the next of these values.
	void ScriptDice(std::initializer_list<std::int32_t> values)
	{
		dice.assign(values);
		battles->SetDice([this] {
			if(dice.empty())
				throw std::logic_error("the battle drew more dice than scripted");
			std::int32_t value = dice.front();
			dice.pop_front();
			return value;
		});
	}

	// One whole day end, as the clock raises it.
	static void DayEnd()
	{
		Raise(TimerPanel::OnBeforeDayEnd);
		Raise(TimerPanel::OnDayEnd);
		Raise(TimerPanel::OnAfterDayEnd);
		Raise(TimerPanel::OnBattleTime);
	}

	StartingKingdomController *kingdoms = nullptr;
	BattleManager *battles = nullptr;
	std::deque<std::int32_t> dice;
};
