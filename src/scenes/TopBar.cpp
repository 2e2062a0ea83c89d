/*
 * Turns the top bar's layout into live objects under the canvas, attaches a HudInfoManager to
 * their root and points its label fields at the widgets found by name. Whatever the layout lacks
 * is logged and left unbound, and the parts are returned all the same. The widgets have to be
 * built before the lookups run.
 */
#include "scenes/TopBar.h"

#include "core/HudInfoManager.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

#include <string>

TopBar::Parts TopBar::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &root = canvas.engine().CreateObject(layout.root.name.empty() ? "TopBar" : layout.root.name, &canvas);
	layout.Build(root, texts);

	Parts parts;
	parts.hud = &root.AddComponent<HudInfoManager>();
	// A colour the layout doesn't set leaves the HudInfoManager's own default in place.
	if(auto colour = layout.ColorSetting("gainColor"))
		parts.hud->gainColor = *colour;
	if(auto colour = layout.ColorSetting("lossColor"))
		parts.hud->lossColor = *colour;

	// Each label is looked up on its own, so one missing name costs one warning and the others are
	// still bound.
	auto bind = [&root](platform::Ref<platform::Text> &field, const char *name) {
		field = UiLayout::FindWidget<platform::Text>(root, name);
		if(!field)
			platform::Log::Warning(std::string("top-bar.json: there is no label named '") + name
				+ "'; the top bar goes without it.");
	};
	auto &hud = *parts.hud;
	bind(hud.currentDate, "currentDate");
	bind(hud.currentHappiness, "currentHappiness");
	bind(hud.currentPopulation, "currentPopulation");
	bind(hud.currentRiq, "currentRiq");
	bind(hud.nextRiq, "nextRiq");
	bind(hud.currentCon, "currentCon");
	bind(hud.nextCon, "nextCon");
	bind(hud.currentAli, "currentAli");
	bind(hud.nextAli, "nextAli");

	if(auto *bar = UiLayout::Find(root, "passedTime"))
		parts.dayBar = bar->GetComponent<platform::Image>();
	if(!parts.dayBar)
		platform::Log::Warning("top-bar.json: there is no day bar named 'passedTime'.");
	return parts;
}
