/*
 * Feeds command lines to the launcher's option parser and compares the text of the refusal, or the
 * options read, with what is expected. Each line goes through Refusal, which builds a fresh
 * parser, so no option carries over from one line to the next. The fixture supplies a temporary
 * folder for the scripts and fonts that the lines name. What does carry over is the process
 * environment, which the last test changes and puts back.
 */
#include "LaunchCommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using platform::LaunchOptions;

namespace {

// Parses a command line as the game's executables do; the refusal's text,
// or "" when the line is taken.
std::string Refusal(std::vector<std::string> arguments, LaunchOptions *parsed = nullptr)
{
	// The seed option is declared here, beside the shared ones, with the same whole-number check
	// that the cases below exercise.
	CLI::App app;
	LaunchOptions options;
	std::optional<std::uint64_t> seed;
	app.add_option("--seed", seed)->check(LaunchCommandLine::WholeNumber());
	LaunchCommandLine::AddOptions(app, options);
	// CLI11 takes a vector of arguments last one first, so the readable order of the callers is
	// turned round here.
	std::reverse(arguments.begin(), arguments.end());
	try {
		app.parse(arguments);
	}
	catch(const CLI::ParseError &error) {
		// CLI11 also throws for a request such as help, with exit code 0; a true refusal must end
		// the program with a failure.
		EXPECT_NE(error.get_exit_code(), 0);
		return error.what();
	}
	// Written only when the line was taken: after a refusal the caller's options keep their old
	// values.
	if(parsed)
		*parsed = options;
	return "";
}

class LauncherOptions : public ::testing::Test {
protected:
	LauncherOptions()
	{
		// The process id keeps test programs running side by side out of each other's folder.
		folder = std::filesystem::temp_directory_path() / ("fivebanners-options-" + std::to_string(::getpid()));
		std::filesystem::create_directories(folder);
	}
	~LauncherOptions() override { std::filesystem::remove_all(folder); }

	std::string Write(const std::string &name, const std::string &text)
	{
		// The unnamed stream closes at the end of this statement, so the file is complete before
		// its path is handed out.
		std::ofstream(folder / name) << text;
		return (folder / name).string();
	}

	std::filesystem::path folder;
};

TEST_F(LauncherOptions, ARunThatCouldNotKeepItsPromisesIsRefusedWithTheReason)
{
	auto notAFont = Write("font.ttf", "not a font at all");
	auto badScript = Write("script.txt", "5 tap 10 10\n6 tap nan nan\n");
	struct Case {
		std::vector<std::string> arguments;
		std::string reason;
	};
	// Each reason is a part of the expected text, so a case may leave out the option's name.
	// 99999999999999999999 does not fit in 64 bits, and 1e39 is beyond the largest float, about
	// 3.4e38.
	const Case cases[] = {
		{{"--frames", "-5"}, "--frames: '-5' is not a whole number"},
		{{"--frames", "99999999999999999999"}, "is not a whole number"},
		{{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
		{{"--fixed-dt", "nan"}, "--fixed-dt: 'nan' is not a number of seconds above 0"},
		{{"--fixed-dt", "1e39"}, "is not a number of seconds above 0"},
		{{"--fixed-dt", "0"}, "is not a number of seconds above 0"},
		{{"--input-script", badScript}, "script.txt:2: the position 'nan nan' is not two finite numbers"},
		{{"--screenshot", "shot.png"}, "--screenshot: 'shot.png' is not FRAME:FILE.png"},
		{{"--frames", "30", "--screenshot", "50:late.png"}, "'50:late.png' is of frame 50, after the last frame of the "
			"run (--frames 30), so it would never be taken"},
		{{"--headless", "--screenshot", "5:a.png"}, "'5:a.png' needs the window, and --headless has none"},
		{{"--font", "/no/such/font.ttf"}, "the font /no/such/font.ttf is missing"},
		{{"--font", notAFont}, "the font " + notAFont + " is not a font the game can read"},
		{{"--window", "720x"}, "--window: '720x' is not WIDTHxHEIGHT in pixels"},
		{{"--window", "0x1280"}, "is not WIDTHxHEIGHT in pixels"},
		{{"--window", "720x1280junk"}, "is not WIDTHxHEIGHT in pixels"},
		{{"--window", "99999x1280"}, "is not WIDTHxHEIGHT in pixels"},
		{{"--safe-area", "0,40,0"}, "--safe-area: '0,40,0' is not LEFT,TOP,RIGHT,BOTTOM in pixels"},
		{{"--safe-area", "0,-40,0,0"}, "is not LEFT,TOP,RIGHT,BOTTOM in pixels"},
		{{"--safe-area", "0,40,0,60,"}, "is not LEFT,TOP,RIGHT,BOTTOM in pixels"},
	};
	for(const auto &[arguments, reason] : cases) {
		std::string refusal = Refusal(arguments);
		EXPECT_NE(refusal.find(reason), std::string::npos) << arguments[0] << " " << arguments[1] << ": " << refusal;
	}
}

TEST_F(LauncherOptions, SoundOptionsAreTaken)
{
	auto script = Write("script.txt", "# a touch\n5 tap 10 10\n0.5s down 1 2 finger 3\n");
	LaunchOptions options;
	// Frame 30 of a 30-frame run is still taken: the limit includes the last frame, while 50 of 30
	// is refused above.
	ASSERT_EQ(Refusal({"--frames", "30", "--fixed-dt", "0.016666", "--seed", "0", "--input-script", script,
		"--screenshot", "30:last.png", "--screenshot", "1:first.png", "--window", "1080x2400",
		"--safe-area", "0,90,0,60"}, &options), "");
	EXPECT_EQ(options.loop.frames, 30u);
	EXPECT_FLOAT_EQ(options.fixedDelta, 0.016666f);
	EXPECT_EQ(Refusal({"--screenshot", "900:any.png"}), "") << "a run without --frames reaches every frame";
	// This font is not installed on every machine; without it the acceptance of a good font goes
	// unchecked.
	if(std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
		EXPECT_EQ(Refusal({"--font", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}), "");
	}
}

TEST_F(LauncherOptions, TheFontOfTheEnvironmentIsCheckedLikeTheOption)
{
	setenv("FIVEBANNERS_FONT", "/no/such/font.ttf", 1);
	std::string refusal = Refusal({"--frames", "1"});
	// Removed before the check, since every later command line parsed in this process would meet
	// the missing font too.
	unsetenv("FIVEBANNERS_FONT");
	EXPECT_NE(refusal.find("the font /no/such/font.ttf is missing"), std::string::npos) << refusal;
}

} // namespace
