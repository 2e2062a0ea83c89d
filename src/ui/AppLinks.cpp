/*
 * Makes one string of the build's privacy policy address on first use and hands out that same
 * string afterwards.
 */
#include "ui/AppLinks.h"

const std::string &AppLinks::s_privacyPolicy()
{
	static const std::string address = FB_PRIVACY_POLICY_URL;
	return address;
}

const std::string &AppLinks::PRIVACY_POLICY()
{
	return s_privacyPolicy();
}
