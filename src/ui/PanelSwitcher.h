#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

#include <string>

// A tab button: its picture tells whether the panel or section it stands
// for is the one shown. It swaps the picture of the image on its own object.
class PanelSwitcher : public platform::Component {
public:
	void ActiveButton();
	void DisableButton();

	std::string enabledSprite;
	std::string disabledSprite;

private:
	platform::Image *Picture();
	platform::Ref<platform::Image> image;
};
