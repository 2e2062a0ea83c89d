/*
 * Updates the checkmark before raising the hook, so handlers see both already changed.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::SetIsOn(bool isOn)
{
	if(on == isOn)
		return;
	on = isOn;
	Show();
	onValueChanged.Raise();
}

void Toggle::Show()
{
	if(auto *mark = checkmark.Get())
		mark->SetActive(on);
}

} // namespace platform
