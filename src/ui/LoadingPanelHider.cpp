/*
 * Asks each loading panel found at its start to hide itself.
 */
#include "ui/LoadingPanelHider.h"

#include "ui/LoadingPanel.h"

#include "platform/Engine.h"

void LoadingPanelHider::Start()
{
	for(auto *loading : engine().FindObjectsOfType<LoadingPanel>())
		loading->Hide();
}
