/*
 * Settles the privacy policy's address once and keeps it in one string. The string starts as the
 * build's setting, Resolve overwrites it with what PrivacyPolicyFor picks, and PRIVACY_POLICY
 * returns a reference to that same string.
 */
#include "ui/AppLinks.h"

#include "platform/Log.h"
#include "platform/web/WebPage.h"

#include <string_view>
#include <system_error>

std::string &AppLinks::s_privacyPolicy()
{
	// Local to the function, so it is built at the first call and does not depend on the order of
	// static initialisation.
	static std::string address = FB_PRIVACY_POLICY_URL;
	return address;
}

const std::string &AppLinks::PRIVACY_POLICY()
{
	return s_privacyPolicy();
}

void AppLinks::Resolve(const std::filesystem::path &contentFolder)
{
	s_privacyPolicy() = PrivacyPolicyFor(FB_PRIVACY_POLICY_URL, platform::WebPage::InPage, contentFolder);
}

std::string AppLinks::PrivacyPolicyFor(const std::string &built, bool inPage, const std::filesystem::path &contentFolder)
{
	if(!built.empty())
		return built;
	// The page's own folder holds it, wherever the page is hosted.
	if(inPage)
		return PrivacyPolicyPage;
	// A folder given as "game/content/" has an empty file name, and its parent_path is only
	// "game/content". Taking that first makes the parent below "game" for both spellings.
	std::filesystem::path content = contentFolder.has_filename() ? contentFolder : contentFolder.parent_path();
	std::error_code error;
	auto page = std::filesystem::absolute(content.parent_path() / "docs" / PrivacyPolicyPage, error);
	if(error || !std::filesystem::is_regular_file(page, error)) {
		platform::Log::Warning("The privacy policy's page is not where the game looks for it ("
			+ (content.parent_path() / "docs" / PrivacyPolicyPage).string() + ").");
		return {};
	}
	// A file's address: the path's own separators, each character that an
	// address cannot hold as it is written as %XX.
	std::string address = "file://";
	// Unsigned, because a byte above 127 could be negative as a plain char and index outside hex
	// below.
	for(unsigned char c : page.lexically_normal().generic_string()) {
		bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
			|| std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
		if(plain)
			address += static_cast<char>(c);
		else {
			static constexpr char hex[] = "0123456789ABCDEF";
			address += '%';
			// A space is 32: 32 >> 4 is 2 and 32 & 15 is 0, which gives %20.
			address += hex[c >> 4];
			address += hex[c & 15];
		}
	}
	return address;
}
