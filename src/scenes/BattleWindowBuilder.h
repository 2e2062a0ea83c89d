#pragma once

#include "scenes/BattleWindowDesign.h"
#include "warfare/BattleWindow.h"

#include "platform/Engine.h"

// Makes the battle window from its design: on a canvas of its own over the
// game screen, the layout's widgets (both sides bound by the names
// "attacker…" and "defender…", the swords) and the swords' clips, whose
// actions play the swords' sounds.
class BattleWindowBuilder {
public:
	static BattleWindow &Build(platform::Engine &engine, const BattleWindowDesign &design);
};
