/*
 * Hands the button's step, up or down, to the shared dialog.
 */
#include "warfare/SendTroopsStep.h"

#include "warfare/SendTroopsBox.h"

void SendTroopsStep::OnClick()
{
	SendTroopsBox::Instance().AddSoldiers(step);
}
