/*
 * Polls the slider and switches the look only when silent differs from shown.
 */
#include "ui/MuteIcon.h"

#include "ui/UiStates.h"

void MuteIcon::Update()
{
	if(!slider)
		return;
	const int silent = slider->Value() <= 0 ? 1 : 0;
	if(silent == shown)
		return;
	shown = silent;
	UiStates::Show(gameObject(), silent ? "off" : "normal");
}
