#pragma once

#include "core/BattleInformation.h"

#include "platform/Component.h"
#include "platform/Sequence.h"

#include <cstdint>
#include <string>

// What the battle manager needs of the battle window: show one battle, and a
// handle to the presentation that the battle sequence waits on. The battle
// window provides it; with none, a battle's presentation takes no time.
class BattleView : public platform::Component {
public:
	virtual void Show(std::int32_t attackerSoldiers, std::int32_t defenderSoldiers, std::int32_t attackerBattlePoints,
		std::int32_t defenderBattlePoints, const BattleInformation &battleInformation,
		std::int32_t remainingAttackerSoldiers, std::int32_t remainingDefenderSoldiers, bool playerIsAttacking) = 0;
	// The property fought over, in both languages, before Show; the window
	// names it over the fight.
	virtual void NamePlace(const std::string &, const std::string &) {}
	// The running presentation; not running once it has finished.
	virtual platform::SequenceHandle CurrentBattle() const = 0;
};
