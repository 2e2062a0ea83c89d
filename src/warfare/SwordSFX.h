#pragma once

#include "platform/Component.h"

// The sounds of the battle window's swords. It sits on the swords' animation
// object, and the swords' clips call its actions at their own moments: the
// clash when the blades meet, the fanfare or the lament of the result.
class SwordSFX : public platform::Component {
public:
	void PlaySwordSound();
	void PlayWinSound();
	void PlayLoseSound();
};
