#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/TutorialDesign.h"
#include "ui/Tutorial.h"

#include "platform/GameObject.h"

// Makes the tutorial's screens on the game screen's canvas from its design:
// the prompt, then one page a design page, each hidden and inactive until
// the tutorial shows it, with its controls bound.
class TutorialBuilder {
public:
	static Tutorial &Build(platform::GameObject &canvasHUD, const TutorialDesign &design, const TextCatalog &texts,
		bool promptAtStart);
};
