#pragma once

#include <filesystem>
#include <string>

// The addresses the game opens in the system's browser. The privacy policy's
// is a setting of the build (the CMake cache variable FB_PRIVACY_POLICY_URL,
// a release's published address); without one it is the page shipped with
// the game, found when the game starts (Resolve): beside the web page, by a
// relative address, or in docs/ beside the design data's folder.
class AppLinks {
public:
	static const std::string &PRIVACY_POLICY();

	// Sets the privacy policy's address for a game whose design data is in
	// `contentFolder`; once, before the menu opens.
	static void Resolve(const std::filesystem::path &contentFolder);
	// The address: `built` when the build set one; else the shipped page's,
	// relative in a page, a file's address elsewhere (empty, logged, when
	// the page is not there).
	static std::string PrivacyPolicyFor(const std::string &built, bool inPage, const std::filesystem::path &contentFolder);

	// The shipped page's name, beside the web page and in docs/.
	static constexpr const char *PrivacyPolicyPage = "privacy-policy.html";

private:
	static std::string &s_privacyPolicy();
};
