#include "scenes/SectionsBuilder.h"

#include "camera/MapCover.h"
#include "ui/MapPanel.h"
#include "ui/PanelSwitcher.h"
#include "ui/SoldierPanel.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace {

platform::Image &AddPicture(platform::GameObject &object, const std::string &picture)
{
	auto &image = object.AddComponent<platform::Image>();
	image.picture = picture;
	return image;
}

} // namespace

SectionManager &SectionsBuilder::Build(platform::GameObject &canvasHUD, const SectionsDesign &design,
	platform::GameObject *canvasBattle, platform::GameObject *editButtons, const ListMaker &makeList)
{
	auto &engine = canvasHUD.engine();
	const float top = design.top;
	const float tabHeight = design.tabHeight;

	// The strip is a page wide and as tall as the screen, in its middle: a
	// wider screen shows the map on either side of the pages.
	auto &strip = engine.CreateObject("Sections", &canvasHUD);
	auto &stripRect = strip.AddComponent<platform::RectTransform>();
	stripRect.Stretch();
	stripRect.anchorMin.x = stripRect.anchorMax.x = 0.5f;
	stripRect.sizeDelta.x = 720;
	auto &manager = strip.AddComponent<SectionManager>();
	manager.currentSection = design.currentSection;
	manager.mouseMinOffset = design.mouseMinOffset;
	manager.timeMin = design.timeMin;

	auto &tabBar = engine.CreateObject("Tabs", &canvasHUD);
	tabBar.AddComponent<MapCover>();
	tabBar.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -tabHeight / 2}, {720, tabHeight});
	AddPicture(tabBar, design.tabBar);
	const float tabWidth = 720.0f / static_cast<float>(design.sections.size());

	for(std::size_t i = 0; i < design.sections.size(); ++i) {
		const auto &entry = design.sections[i];
		const std::string kind = SectionsDesign::KindName(entry.kind);
		auto &object = engine.CreateObject(entry.name, &strip);
		// Anchored at the left edge with the pivot on the right, so the shown
		// section's anchored x is the canvas width, its nativePos.
		auto &rect = object.AddComponent<platform::RectTransform>();
		rect.anchorMin = {0, 0};
		rect.anchorMax = {0, 1};
		rect.pivot = {1, 0.5f};
		rect.sizeDelta = {720, -(top + tabHeight)};
		rect.anchoredPosition = {720, (top - tabHeight) / 2};

		Section *section = nullptr;
		if(entry.kind == SectionsDesign::Kind::Map)
			section = &object.AddComponent<MapPanel>();
		else if(entry.kind == SectionsDesign::Kind::Soldier) {
			auto &soldiers = object.AddComponent<SoldierPanel>();
			auto &bar = engine.CreateObject("Edit bar", &object);
			bar.AddComponent<MapCover>();
			bar.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -70}, {720, 140});
			AddPicture(bar, entry.bar);
			auto &switchObject = engine.CreateObject("Edit switch", &bar);
			switchObject.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 4}, {240, 96});
			soldiers.toggle = &AddPicture(switchObject, entry.switchPicture);
			switchObject.AddComponent<platform::Button>().onClick.Subscribe<&SoldierPanel::ToggleEditButtons>(&soldiers);
			auto &icon = engine.CreateObject("Icon", &switchObject);
			icon.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {76, 76});
			auto &iconImage = AddPicture(icon, entry.switchIcon);
			iconImage.preserveAspect = true;
			iconImage.raycastTarget = false;
			soldiers.editButtonsFadeTime = entry.editButtonsFadeTime;
			soldiers.editEnabledColor = entry.editEnabledColor;
			soldiers.editDisabledColor = entry.editDisabledColor;
			soldiers.CanvasBattle = canvasBattle;
			if(editButtons) {
				auto *group = editButtons->GetComponent<platform::CanvasGroup>();
				soldiers.editButtonsGroup = group ? group : &editButtons->AddComponent<platform::CanvasGroup>();
			}
			section = &soldiers;
		}
		else {
			// The event, history and property lists fill these pages.
			AddPicture(object, entry.page);
			section = makeList ? makeList(object, kind) : nullptr;
			if(!section)
				section = &object.AddComponent<Section>();
		}

		auto &tab = engine.CreateObject("Tab " + kind, &tabBar);
		tab.AddComponent<platform::RectTransform>().Place({0, 0.5f},
			{tabWidth * (static_cast<float>(i) + 0.5f), 0}, {tabWidth - 6, tabHeight - 10});
		AddPicture(tab, design.tabOff);
		auto &switcher = tab.AddComponent<PanelSwitcher>();
		switcher.enabledSprite = design.tabOn;
		switcher.disabledSprite = design.tabOff;
		tab.AddComponent<platform::Button>().onClick.Subscribe<&Section::SelectThis>(section);
		auto &icon = engine.CreateObject("Icon", &tab);
		icon.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {72, 72});
		auto &iconImage = AddPicture(icon, entry.icon);
		iconImage.preserveAspect = true;
		iconImage.raycastTarget = false;

		section->panelSwitcher = &switcher;
		manager.sections.push_back(section);
	}
	return manager;
}
