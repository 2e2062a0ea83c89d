/*
 * Turns the design's list of sections into a strip of pages and a row of tabs, both under the
 * interface canvas. One pass over the list makes each page, puts the fitting Section component on
 * it, ties the tab of the same index to it and adds it to the SectionManager, so pages, tabs and
 * manager share the design's order. Missing templates are tolerated: a page falls back to a bare
 * object, and a missing tab or edit bar is left out.
 */
#include "scenes/SectionsBuilder.h"

#include "camera/MapCover.h"
#include "ui/MapPanel.h"
#include "ui/PanelSwitcher.h"
#include "ui/SoldierPanel.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

using enum WidgetNeed;

// These entries name a kind but no member, since Build fetches the templates by name and binds
// nothing to Strip.
const WidgetTable<SectionsBuilder::Strip> SectionsBuilder::Templates = {
	{Page, WidgetKind::Object, Required},
	{ListPage, WidgetKind::Object, Required},
	{Tabs, WidgetKind::Object, Required},
	{EditBar, WidgetKind::Object, Required},
};

const WidgetTable<SectionsBuilder::Tab> SectionsBuilder::TabWidgets = {
	{"tabIcon", &Tab::icon, Required},
};

const WidgetTable<SoldierPanel> SectionsBuilder::EditBarWidgets = {
	{EditSwitch, &SoldierPanel::toggle, OnTap<&SoldierPanel::ToggleEditButtons>, Required},
};

namespace {

// Fills the panel in two stages: the fade time, battle canvas and button group come first and do
// not need the edit bar, then the bar is built and bound. A layout without the bar therefore still
// gives a panel with its first three settings.
void MakeSoldierPanel(SoldierPanel &soldiers, const SectionsDesign &design, const SectionsDesign::Section &entry,
	platform::GameObject *canvasBattle, platform::GameObject *editButtons)
{
	static const TextCatalog noTexts;
	soldiers.editButtonsFadeTime = entry.editButtonsFadeTime;
	soldiers.CanvasBattle = canvasBattle;
	// The layer may be null, in which case the panel's group stays as it was. A group already on
	// the layer is reused, so its settings are kept.
	if(editButtons) {
		auto *group = editButtons->GetComponent<platform::CanvasGroup>();
		soldiers.editButtonsGroup = group ? group : &editButtons->AddComponent<platform::CanvasGroup>();
	}
	auto *bar = design.layout.BuildTemplate(SectionsBuilder::EditBar, soldiers.gameObject(), noTexts);
	if(!bar)
		return;
	bar->AddComponent<MapCover>();
	SectionsBuilder::EditBarWidgets.Bind(soldiers, *bar);
	// The two colours are read from the layout's node, where the named looks are described, not
	// from the built widget. A look that is missing or has no colour leaves the panel's own
	// default.
	if(const auto *look = design.layout.FindNode(SectionsBuilder::EditSwitch)) {
		if(const auto *on = look->FindState("on"); on && on->color)
			soldiers.editEnabledColor = *on->color;
		if(const auto *off = look->FindState("off"); off && off->color)
			soldiers.editDisabledColor = *off->color;
	}
}

} // namespace

SectionManager &SectionsBuilder::Build(platform::GameObject &canvasHUD, const SectionsDesign &design,
	platform::GameObject *canvasBattle, platform::GameObject *editButtons, const ListMaker &makeList)
{
	static const TextCatalog noTexts;
	auto &engine = canvasHUD.engine();
	const auto &layout = design.layout;

	// The strip is a page wide and as tall as the screen, in its middle: a
	// wider screen shows the map on either side of the pages.
	auto &strip = engine.CreateObject("Sections", &canvasHUD);
	layout.Build(strip, noTexts);
	// The layout may already have given the strip a rectangle; stretching is for a layout that
	// gave none.
	if(!strip.GetComponent<platform::RectTransform>())
		strip.AddComponent<platform::RectTransform>().Stretch();
	auto &manager = strip.AddComponent<SectionManager>();
	manager.currentSection = design.currentSection;
	manager.mouseMinOffset = design.mouseMinOffset;
	manager.timeMin = design.timeMin;

	auto *tabBar = layout.BuildTemplate(Tabs, canvasHUD, noTexts);
	if(tabBar)
		tabBar->AddComponent<MapCover>();
	// One tab is asked for per section. Without a tab bar the list is empty, and the index test in
	// the loop below then skips the tab work.
	auto tabs = tabBar ? layout.RepeatItems(*tabBar, Tabs, design.sections.size(), noTexts)
					   : std::vector<platform::GameObject *>{};
	const auto *tabLook = layout.FindNode(Tabs);
	// The first repeated item stands for the whole row: its "on" look supplies the picture of a
	// selected tab for every section.
	const auto *tabOn = tabLook && !tabLook->repeatItem.empty() ? tabLook->repeatItem.front().FindState("on") : nullptr;

	for(std::size_t i = 0; i < design.sections.size(); ++i) {
		const auto &entry = design.sections[i];
		const std::string kind = SectionsDesign::KindName(entry.kind);
		// Anchored at the left edge with the pivot on the right, so the shown
		// section's anchored x is the canvas width, its nativePos.
		const bool list = entry.kind != SectionsDesign::Kind::Map && entry.kind != SectionsDesign::Kind::Soldier;
		auto *object = layout.BuildTemplate(list ? ListPage : Page, strip, noTexts);
		if(!object)
			object = &engine.CreateObject(entry.name, &strip);
		object->SetName(entry.name);

		Section *section = nullptr;
		if(entry.kind == SectionsDesign::Kind::Map)
			section = &object->AddComponent<MapPanel>();
		else if(entry.kind == SectionsDesign::Kind::Soldier) {
			auto &soldiers = object->AddComponent<SoldierPanel>();
			MakeSoldierPanel(soldiers, design, entry, canvasBattle, editButtons);
			section = &soldiers;
		}
		else {
			// The event, history and property lists fill these pages.
			if(auto *page = object->GetComponent<platform::Image>(); page && !entry.page.empty())
				page->picture = entry.page;
			// `section` must not be null after this branch, because the tab's button and the
			// manager both take the pointer. A plain Section fills in when there is no maker or it
			// returns null.
			section = makeList ? makeList(*object, kind) : nullptr;
			if(!section)
				section = &object->AddComponent<Section>();
		}

		if(i < tabs.size()) {
			auto &tab = *tabs[i];
			tab.SetName("Tab " + kind);
			auto &switcher = tab.AddComponent<PanelSwitcher>();
			// The picture the tab was built with is its unselected look, so it is saved here. It
			// also serves as the selected one when the "on" look has no picture, and the tab then
			// looks the same in both states.
			if(auto *image = tab.GetComponent<platform::Image>())
				switcher.disabledSprite = image->picture;
			switcher.enabledSprite = tabOn && tabOn->picture ? *tabOn->picture : switcher.disabledSprite;
			if(auto *button = tab.GetComponent<platform::Button>())
				button->onClick.Subscribe<&Section::SelectThis>(section);
			// `parts` lives for this step alone; it is a place for the table to put the icon so
			// that the design's picture can be set on it.
			Tab parts;
			TabWidgets.Bind(parts, tab);
			if(auto *icon = parts.icon.Get())
				icon->picture = entry.icon;
			section->panelSwitcher = &switcher;
		}
		// Outside the tab test, so a section without a tab still takes its place in the manager.
		manager.sections.push_back(section);
	}
	return manager;
}
