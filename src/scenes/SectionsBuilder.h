#pragma once

#include "scenes/SectionsDesign.h"
#include "ui/SectionManager.h"
#include "ui/SoldierPanel.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

#include <functional>
#include <string>

// Makes the strip of sections, its pages and its tab bar under the interface
// canvas from their design. The soldier panel gets the battle canvas and the
// layer of arrows, whose group it adds when the layer has none. The list
// sections (event, history, property) come from `makeList` given their page
// and kind; without it, or when it gives none, the page stays empty.
//
// The layout's templates the strip is made of are those of Templates; each
// tab's widgets are those of TabWidgets and the soldier panel's edit bar's
// those of EditBarWidgets. The content check walks the same tables.
class SectionsBuilder {
public:
	static constexpr const char *Page = "page";
	static constexpr const char *ListPage = "listPage";
	static constexpr const char *Tabs = "Tabs";
	static constexpr const char *EditBar = "Edit bar";
	static constexpr const char *EditSwitch = "Edit switch";
	struct Strip {};
	struct Tab {
		platform::Ref<platform::Image> icon;
	};
	static const WidgetTable<Strip> Templates;
	static const WidgetTable<Tab> TabWidgets;
	static const WidgetTable<SoldierPanel> EditBarWidgets;

	using ListMaker = std::function<Section *(platform::GameObject &page, const std::string &kind)>;
	static SectionManager &Build(platform::GameObject &canvasHUD, const SectionsDesign &design,
		platform::GameObject *canvasBattle, platform::GameObject *editButtons, const ListMaker &makeList = {});
};
