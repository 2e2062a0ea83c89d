#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Slider.h"

// Ties a volume slider of the options screen to one of the three volume
// levels: it starts at the stored level, feeds the VolumeManager every frame,
// and stores the level when it is switched off or goes away, and when the
// program is set aside (a page hidden or closed, an app sent to the
// background, which may end it without quitting): never while it is dragged.
// Its mute button toggles between silence and the stored level.
class VolumeSlider : public platform::Component {
public:
	enum class kind { SFX = 0, GameplayMusic = 1, MenuMusic = 2 };

	void Start() override;
	void Update() override;
	void OnDisable() override;
	void OnApplicationPause(bool paused) override;
	// Bound to the slider's mute button.
	void OnButtonClick();

	// The stored-settings key of a kind; none for a value outside the three.
	static const char *KeyOf(kind control);

	platform::Ref<platform::Slider> slider;
	kind control = kind::SFX;

private:
	float StoredLevel() const;
	void Store();
	void StoreShownLevel();

	// The slider may be destroyed before this behaviour on the way out: the
	// level to store is remembered here.
	float lastValue = 1.0f;
};
