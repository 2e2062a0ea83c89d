#pragma once

#include "core/GameSpeed.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

// The game screen's speed control beside the pause button: each tap goes to
// the next speed (1×, 2×, 3×, then 1× again) with a short sound, and the
// label shows the speed in force.
class GameSpeedButton : public platform::Component {
public:
	void Start() override;
	void OnDestroy() override;

	void OnClick();
	void ShowSpeed();
	static std::string Label(int speed);

	platform::Ref<platform::Button> button;
	platform::Ref<platform::Text> label;
	platform::Ref<GameSpeed> speed;

private:
	bool subscribed = false;
};
