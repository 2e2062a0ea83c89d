#pragma once

#include "scenes/BattleWindowDesign.h"
#include "warfare/BattleWindow.h"

#include "platform/Engine.h"

// Makes the battle window from its design: on a canvas of its own over the
// game screen, the dimmed backdrop, the frame, both sides (flag, knight and
// plaque with the number; the defender mirrored), the dice and the swords
// with their four clips.
class BattleWindowBuilder {
public:
	static BattleWindow &Build(platform::Engine &engine, const BattleWindowDesign &design);
};
