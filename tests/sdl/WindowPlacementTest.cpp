/*
 * Checks two promises of the remembered window place: that it is fitted to the displays there are
 * now, and that it lives on in the settings file. The first test is a table of calls to
 * OntoScreens, with no window or file involved. The second writes through one Settings object and
 * reads back through another on the same file.
 */
#include "platform/Settings.h"
#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <random>

using platform::WindowPlacement;
using Place = WindowPlacement::Place;
namespace fs = std::filesystem;

namespace {

TEST(WindowPlacement, ARememberedPlaceIsBroughtOntoTodaysScreens)
{
	const std::vector<Place> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
	struct Case {
		const char *what;
		Place remembered;
		std::vector<Place> displays;
		// Centring on a 1920 by 1050 display: x = (1920 - 600) / 2 = 660 and y = (1050 - 900) / 2
		// = 75.
		Place wanted;
	} cases[] = {
		{"on the first display, kept", {100, 50, 720, 1000}, two, {100, 50, 720, 1000}},
		{"on the second display, kept", {2000, 10, 600, 900}, two, {2000, 10, 600, 900}},
		{"its monitor gone, centred on the first", {2000, 10, 600, 900}, {two[0]}, {660, 75, 600, 900}},
		{"taller than the display, shortened", {10, 20, 720, 1280}, two, {10, 20, 720, 1050}},
		{"smaller than the least size, grown", {10, 20, 50, 60}, two, {10, 20, 180, 320}},
		{"no display known, kept", {-5000, 10, 600, 900}, {}, {-5000, 10, 600, 900}},
	};
	for(const auto &c : cases)
		EXPECT_EQ(WindowPlacement::OntoScreens(c.remembered, c.displays, 180, 320), c.wanted) << c.what;
}

TEST(WindowPlacement, KeptInTheSettingsBetweenRuns)
{
	std::random_device seed;
	fs::path file = fs::temp_directory_path() / ("fivebanners-place-" + std::to_string(seed()) + ".json");
	{
		// This block ends the first Settings before the second one opens the file, so the values
		// below can come from nowhere but the file.
		platform::Settings settings(file);
		WindowPlacement placement(settings);
		EXPECT_FALSE(placement.FullScreen());
		EXPECT_EQ(placement.Windowed(), std::nullopt);
		placement.SetWindowed({-40, 30, 800, 1100});
		placement.SetFullScreen(true);
	}
	platform::Settings settings(file);
	WindowPlacement placement(settings);
	EXPECT_TRUE(placement.FullScreen());
	EXPECT_EQ(placement.Windowed(), (Place{-40, 30, 800, 1100}));
	fs::remove(file);
}

} // namespace
