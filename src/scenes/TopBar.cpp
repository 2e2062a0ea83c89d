/*
 * Builds the bar's widgets from the layout, adds the HudInfoManager that drives them and binds
 * labels, day bar and flag by name. The binding must follow the build, since it searches the
 * finished tree under the root. The returned Parts hold references for the caller; the components
 * themselves sit on the objects of the bar.
 */
#include "scenes/TopBar.h"

#include "core/HudInfoManager.h"
#include "scenes/KingdomBannerBuilder.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/ui/Text.h"

#include <string>

using enum WidgetNeed;

const WidgetTable<HudInfoManager> TopBar::Labels = {
	{"currentDate", &HudInfoManager::currentDate, Required},
	{"currentHappiness", &HudInfoManager::currentHappiness, Required},
	{"currentPopulation", &HudInfoManager::currentPopulation, Required},
	{"nextPopulation", &HudInfoManager::nextPopulation, Required},
	{"currentRiq", &HudInfoManager::currentRiq, Required},
	{"nextRiq", &HudInfoManager::nextRiq, Required},
	{"currentCon", &HudInfoManager::currentCon, Required},
	{"nextCon", &HudInfoManager::nextCon, Required},
	{"currentAli", &HudInfoManager::currentAli, Required},
	{"nextAli", &HudInfoManager::nextAli, Required},
};

const WidgetTable<KingdomFlag> TopBar::FlagWidgets = KingdomBannerBuilder::Flag("playerFlag", "playerEmblem");

const WidgetTable<TopBar::Parts> TopBar::DayBar = {
	{"passedTime", &TopBar::Parts::dayBar, Required},
};

TopBar::Parts TopBar::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	// The layout may name its root; "TopBar" is used when it does not.
	auto &root = canvas.engine().CreateObject(layout.root.name.empty() ? "TopBar" : layout.root.name, &canvas);
	layout.Build(root, texts);

	Parts parts;
	parts.hud = &root.AddComponent<HudInfoManager>();
	// A colour setting the layout leaves out keeps the manager's own default, here and for the
	// three below.
	if(auto colour = layout.ColorSetting("gainColor"))
		parts.hud->gainColor = *colour;
	if(auto colour = layout.ColorSetting("lossColor"))
		parts.hud->lossColor = *colour;
	if(auto colour = layout.ColorSetting("figureColor"))
		parts.hud->figureColor = *colour;
	if(auto colour = layout.ColorSetting("warningColor"))
		parts.hud->warningColor = *colour;

	// The three tables fill different targets from the same tree: the manager, the returned parts
	// and the flag.
	Labels.Bind(*parts.hud, root);
	DayBar.Bind(parts, root);
	KingdomBannerBuilder::BindFlag(root, FlagWidgets);
	return parts;
}
