#pragma once

#include "platform/Component.h"

// In the game scene: once the scene's objects have started, hides the
// loading screen that the main menu opened and that survived the change of
// scene. A scene opened without the menu has none, and nothing happens.
class LoadingPanelHider : public platform::Component {
public:
	void Start() override;
};
