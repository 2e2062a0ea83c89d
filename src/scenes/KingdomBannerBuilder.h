#pragma once

#include "i18n/TextCatalog.h"
#include "ui/KingdomBanner.h"
#include "ui/KingdomFlag.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

#include <string>
#include <vector>

// Makes the new game's kingdom banner (content/ui/kingdom-banner.json) on a
// canvas: the ribbon ("band"), the lead and the kingdom's name ("lead",
// "kingdomName"), and the flag ("flagCloth" with
// "flagEmblem") that follows the player's kingdom. Its texts are
// banner.youAre and kingdom.<Name> of content/texts.
class KingdomBannerBuilder {
public:
	static constexpr const char *File = "kingdom-banner.json";
	// The banner's widgets and its flag's; the content check walks them too.
	static const WidgetTable<KingdomBanner> Widgets;
	static const WidgetTable<KingdomFlag> FlagWidgets;
	// A flag's widgets: the cloth and the emblem on it.
	static WidgetTable<KingdomFlag> Flag(const char *cloth, const char *emblem);
	// The text keys the banner reads by name, for the content check.
	static std::vector<std::string> TextKeys();

	static KingdomBanner &Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
	// Puts a KingdomFlag on the cloth, the object of the table's first row,
	// and binds the table to it; none when the layout lacks the cloth.
	static void BindFlag(platform::GameObject &root, const WidgetTable<KingdomFlag> &widgets);
};
