/*
 * Passes the component's four resolution fields to the display at start.
 */
#include "ui/ScreenResolutionManager.h"

void ScreenResolutionManager::Start()
{
	platform::Display::RequestResolution(desiredWidth, desiredHeight, desiredFullScreenMode, preferredFreshRate);
}
