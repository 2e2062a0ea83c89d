#pragma once

#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

// A switch with two states: a tap flips `IsOn()` and raises
// `onValueChanged`; the `checkmark` object shows only while it is on.
//
//     toggle.onValueChanged.Subscribe<&MainMenu::ChangeLanguage>(menu);
class Toggle : public PointerTarget {
public:
	Hook<Toggle> onValueChanged;
	Ref<GameObject> checkmark;

	bool IsOn() const { return on; }
	// Raises onValueChanged only when the state changes.
	void SetIsOn(bool isOn);

	void Start() override { Show(); }
	void OnClick(const PointerEvent &) override { SetIsOn(!on); }

private:
	void Show();

	bool on = true;
};

} // namespace platform
