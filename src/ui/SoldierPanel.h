#pragma once

#include "ui/Section.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

// The section from which the player gives troop orders. While it is the
// current section the battle canvas (every property's soldier-count label)
// is shown. Its edit switch turns troop editing on: the day clock pauses and
// the layer of troop-order arrows fades in and takes taps. Switching it off
// fades the arrows out, lets the clock run and cancels an open send-troops
// dialog.
//
// Leaving the section hides the labels but does not switch editing off: the
// clock stays paused and the arrows stay until the switch is pressed again.
// The mode belongs to the class; every new soldier panel starts it off.
class SoldierPanel : public Section {
public:
	static inline bool isEditButtonsEnable = false;

	// True when a tap on a property must open nothing: troop editing is on
	// and the soldier section is the one shown.
	static bool IgnoresPropertyTaps();

	void Start() override;

	void ToggleEditButtons();
	void InitializeEditToggle();
	void PrepareContent() override;
	void UnprepareContent() override;

	platform::Ref<platform::GameObject> CanvasBattle;
	platform::Ref<platform::CanvasGroup> editButtonsGroup;
	platform::Ref<platform::Image> toggle;
	float editButtonsFadeTime = 0.3f;
	platform::Color editEnabledColor{0, 1, 0, 1};
	platform::Color editDisabledColor{1, 0, 0, 1};

private:
	void SetCanvasBattleActive(bool active);

	platform::TweenHandle fade;
};
