/*
 * Checks the small pieces around the game's window and its links: fitting a window's size to a
 * screen, asking for that window, and finding and opening the privacy policy. The fitting cases
 * are a table run through one parameterized test, while the rest run on a TestWorld. Nothing
 * leaves the process: the window request is read back from the log, and opened addresses go to a
 * recorder put in place of the URLOpener's hook.
 */
#include "TestWorld.h"

#include "ui/AppLinks.h"
#include "ui/ScreenResolutionManager.h"
#include "ui/URLOpener.h"

#include "platform/Log.h"
#include "platform/sdl/Display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Size = platform::Display::Size;

struct FitCase {
	// Becomes the end of the test's name, so it must be unique and made of letters, digits or
	// underscores.
	const char *name;
	Size wanted, bounds, fitted;
};

class FitInside : public ::testing::TestWithParam<FitCase> {};

// A window keeps its proportions and shrinks only as far as the screen needs.
TEST_P(FitInside, KeepsTheProportionsWithinTheUsableArea)
{
	const auto &fit = GetParam();
	EXPECT_EQ(platform::Display::FitInside(fit.wanted, fit.bounds), fit.fitted);
}

// The tighter side sets the scale: 1040/1280 = 0.8125 gives 720 * 0.8125 = 585. An area of 0x0
// leaves the wanted size alone, and in a 1x1 area the width, about 0.56, still comes out as 1.
INSTANTIATE_TEST_SUITE_P(Screens, FitInside, ::testing::Values(
	FitCase{"PortraitOnAFullHdDesktop", {720, 1280}, {1920, 1040}, {585, 1040}},
	FitCase{"PortraitThatFits", {720, 1280}, {1600, 2800}, {720, 1280}},
	FitCase{"ExactlyTheArea", {720, 1280}, {720, 1280}, {720, 1280}},
	FitCase{"LandscapeOnANarrowScreen", {1280, 720}, {1024, 740}, {1024, 576}},
	FitCase{"TooWideAndTooTall", {2000, 4000}, {800, 1000}, {500, 1000}},
	FitCase{"NoAreaKnown", {720, 1280}, {0, 0}, {720, 1280}},
	FitCase{"ATinyAreaStillGivesAPixel", {720, 1280}, {1, 1}, {1, 1}}),
	[](const auto &info) { return std::string(info.param.name); });

class SmallUtilities : public TestWorld {};

TEST_F(SmallUtilities, TheSceneAsksForAPortraitWindowOf720By1280At60Hz)
{
	auto &manager = Create("ScreenResolutionManager").AddComponent<ScreenResolutionManager>();
	EXPECT_EQ(manager.desiredWidth, 720);
	EXPECT_EQ(manager.desiredHeight, 1280);
	EXPECT_EQ(manager.desiredFullScreenMode, platform::Display::FullScreenMode::Windowed);
	EXPECT_EQ(manager.preferredFreshRate, 60);
	// Has to be listening before the frame runs, as the request is logged during it.
	platform::LogCapture log;
	Frames(1);
	// Headless there is no window to apply it to: the request is logged.
	EXPECT_TRUE(log.Contains("720x1280 windowed"));
}

TEST_F(SmallUtilities, OpeningThePrivacyPolicyTwiceOpensItsAddressTwice)
{
	// Static so that the lambda, which captures nothing, can reach it; cleared because it outlives
	// a single run of the test.
	static std::vector<std::string> opened;
	opened.clear();
	URLOpener::openUrl = [](const std::string &url) {
		opened.push_back(url);
		return true;
	};
	AppLinks::Resolve(FB_CONTENT_DIR);
	auto &opener = Create("URLOpener").AddComponent<URLOpener>();
	opener.OpenPrivacyPolicy();
	opener.OpenPrivacyPolicy();
	// The hook is shared by all openers. It is reset before the ASSERT, which leaves the test when
	// it fails and would otherwise leave the recorder in place.
	URLOpener::openUrl = nullptr;
	// Two empty addresses would also match each other below, so an unresolved address has to fail
	// here.
	ASSERT_FALSE(AppLinks::PRIVACY_POLICY().empty());
	EXPECT_EQ(opened, (std::vector<std::string>{AppLinks::PRIVACY_POLICY(), AppLinks::PRIVACY_POLICY()}));
}

// The privacy policy: the build's address when it set one; else the page
// shipped with the game, relative beside a web page, a file's address in
// docs/ beside the design data elsewhere, and none (said) when it is missing.
TEST_F(SmallUtilities, ThePrivacyPolicysAddressIsTheBuildsOrTheShippedPages)
{
	// The space and the apostrophe are there to be escaped, as %20 and %27, in the file address
	// expected at the end.
	auto root = dataFolder / "a game's data";
	std::filesystem::create_directories(root / "content");
	EXPECT_EQ(AppLinks::PrivacyPolicyFor("https://example.org/p", false, root / "content"), "https://example.org/p");
	EXPECT_EQ(AppLinks::PrivacyPolicyFor("https://example.org/p", true, root / "content"), "https://example.org/p");
	EXPECT_EQ(AppLinks::PrivacyPolicyFor("", true, "/content"), "privacy-policy.html");
	{
		platform::LogCapture log;
		EXPECT_EQ(AppLinks::PrivacyPolicyFor("", false, root / "content"), "");
		EXPECT_TRUE(log.Contains("privacy policy's page is not where"));
	}
	std::filesystem::create_directories(root / "docs");
	std::ofstream(root / "docs" / "privacy-policy.html") << "<html></html>";
	std::string folder = std::filesystem::absolute(dataFolder).generic_string();
	// With a trailing separator the path's parent is the content folder itself, not the folder
	// above it; both spellings must still lead to the same docs/.
	for(const auto &content : {root / "content", root / "content" / ""})
		EXPECT_EQ(AppLinks::PrivacyPolicyFor("", false, content),
			"file://" + folder + "/a%20game%27s%20data/docs/privacy-policy.html");
}

} // namespace
