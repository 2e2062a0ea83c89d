/*
 * Opens the policy's address through openUrl when set, else through platform::Display.
 */
#include "ui/URLOpener.h"

#include "ui/AppLinks.h"

#include "platform/sdl/Display.h"

void URLOpener::OpenPrivacyPolicy()
{
	auto *open = openUrl ? openUrl : &platform::Display::OpenUrl;
	open(AppLinks::PRIVACY_POLICY());
}
