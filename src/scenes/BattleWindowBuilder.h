#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/BattleWindowDesign.h"
#include "warfare/BattleWindow.h"

#include "platform/Engine.h"

// Makes the battle window from its design: on a canvas of its own over the
// game screen, the layout's widgets (both sides bound by the names
// "attacker…" and "defender…", the swords) and the swords' clips, whose
// actions play the swords' sounds. A tap anywhere on it (its backdrop)
// hurries the battle; the place's name (placeName) and the result in words
// (resultWords) come from `texts` (battle.*), with the window's own words
// where they lack.
class BattleWindowBuilder {
public:
	static BattleWindow &Build(platform::Engine &engine, const BattleWindowDesign &design,
		const TextCatalog &texts = {});
};
