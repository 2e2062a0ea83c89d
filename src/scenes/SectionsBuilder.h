#pragma once

#include "scenes/SectionsDesign.h"
#include "ui/SectionManager.h"

#include "platform/GameObject.h"

#include <functional>
#include <string>

// Makes the strip of sections, its pages and its tab bar under the interface
// canvas from their design. The soldier panel gets the battle canvas and the
// layer of arrows, whose group it adds when the layer has none. The list
// sections (event, history, property) come from `makeList` given their page
// and kind; without it, or when it gives none, the page stays empty.
class SectionsBuilder {
public:
	using ListMaker = std::function<Section *(platform::GameObject &page, const std::string &kind)>;
	static SectionManager &Build(platform::GameObject &canvasHUD, const SectionsDesign &design,
		platform::GameObject *canvasBattle, platform::GameObject *editButtons, const ListMaker &makeList = {});
};
