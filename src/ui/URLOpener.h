#pragma once

#include "platform/Component.h"

#include <string>

// The action of the privacy-policy control: opens the address in the
// system's browser. The game itself changes nothing.
class URLOpener : public platform::Component {
public:
	void OpenPrivacyPolicy();

	// How an address is opened; tests put their own here.
	static inline bool (*openUrl)(const std::string &) = nullptr;
};
