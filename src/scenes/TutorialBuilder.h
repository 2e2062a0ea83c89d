#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/TutorialDesign.h"
#include "ui/Tutorial.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

// Makes the tutorial's screens on the game screen's canvas from its design:
// the prompt, then one page a design page, each hidden and inactive until
// the tutorial shows it, with its controls bound. The prompt's widgets are
// those of PromptWidgets, a page's those of PageWidgets; a page's picture
// and the marker that points beside it are PagePartWidgets (a full page
// needs its picture, a card goes without). The content check walks the same
// tables.
class TutorialBuilder {
public:
	struct PageParts {
		platform::Ref<platform::RectTransform> marker;
		platform::Ref<platform::RectTransform> card;
		platform::Ref<platform::GameObject> picture;
	};
	static const WidgetTable<Tutorial> PromptWidgets;
	static const WidgetTable<Tutorial> PageWidgets;
	static const WidgetTable<PageParts> PagePartWidgets;

	static Tutorial &Build(platform::GameObject &canvasHUD, const TutorialDesign &design, const TextCatalog &texts,
		bool promptAtStart);
};
