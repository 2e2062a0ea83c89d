#pragma once

#include <string>

// The addresses the game opens in the system's browser. The privacy policy's
// is a setting of the build (the CMake cache variable FB_PRIVACY_POLICY_URL).
class AppLinks {
public:
	static const std::string &PRIVACY_POLICY();

private:
	static const std::string &s_privacyPolicy();
};
