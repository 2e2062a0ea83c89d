#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Slider.h"

// The speaker on a volume's mute button: with waves while the volume sounds,
// without them (the button's "off" look) at 0, whether the button or the
// slider brought it there.
class MuteIcon : public platform::Component {
public:
	void Update() override;

	platform::Ref<platform::Slider> slider;

private:
	int shown = -1; // 0 sounding, 1 silent; -1 before the first frame
};
