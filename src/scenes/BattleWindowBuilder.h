#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/BattleWindowDesign.h"
#include "ui/WidgetTable.h"
#include "warfare/BattleWindow.h"

#include "platform/Engine.h"

#include <string>

// Makes the battle window from its design: on a canvas of its own over the
// game screen, the layout's widgets (both sides bound by the names
// "attacker…" and "defender…", the swords) and the swords' clips, whose
// actions play the swords' sounds. A tap anywhere on it (its backdrop)
// hurries the battle; the place's name (placeName) and the result in words
// (resultWords) come from `texts` (battle.*), with the window's own words
// where they lack. Its widgets are those of Widgets, PartWidgets and
// SideWidgets for each of Sides, which the content check walks too.
class BattleWindowBuilder {
public:
	struct Parts {
		platform::Ref<platform::GameObject> backdrop, swords;
	};
	// A side's widgets, named by its prefix.
	struct SideParts {
		platform::Ref<platform::Image> light, flag, knight, colours, trim, emblem;
		platform::Ref<platform::Text> number;
	};
	static constexpr const char *Sides[] = {"attacker", "defender"};
	static const WidgetTable<BattleWindow> Widgets;
	static const WidgetTable<Parts> PartWidgets;
	static WidgetTable<SideParts> SideWidgets(const std::string &prefix);

	static BattleWindow &Build(platform::Engine &engine, const BattleWindowDesign &design,
		const TextCatalog &texts = {});
};
