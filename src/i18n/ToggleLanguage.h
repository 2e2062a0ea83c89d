#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

#include <string>

// Gives the language switch its look when the menu starts: the checkmark
// shows the current language, the background the one a tap switches to. It
// keeps that arrangement after a switch, as the control itself animates.
class ToggleLanguage : public platform::Component {
public:
	void Start() override;

	platform::Ref<platform::Image> background;
	platform::Ref<platform::Image> checkmark;
	// Pictures of assets/ that stand for each language.
	std::string portuguese;
	std::string english;
};
