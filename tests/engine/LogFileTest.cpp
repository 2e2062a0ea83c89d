#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using platform::Log;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path &file)
{
	std::ifstream in(file);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// Each run writes its own file; the run before is kept beside it, and the
// one before that is gone.
TEST(LogFile, KeepsThisRunAndTheOneBefore)
{
	std::random_device seed;
	fs::path folder = fs::temp_directory_path() / ("fivebanners-log-" + std::to_string(seed()) + std::to_string(seed()));
	fs::create_directories(folder);
	for(const char *run : {"first run", "second run", "third run"}) {
		ASSERT_TRUE(Log::AlsoToFile(folder / "fivebanners.log"));
		Log::Warning(run);
		Log::StopFile();
	}
	std::string last = Read(folder / "fivebanners.log"), before = Read(folder / "fivebanners.1.log");
	EXPECT_NE(last.find("[warning] third run"), std::string::npos) << last;
	EXPECT_EQ(last.find("second run"), std::string::npos) << last;
	EXPECT_NE(before.find("second run"), std::string::npos) << before;
	EXPECT_EQ(before.find("first run"), std::string::npos) << before;
	// Nothing is written once the file is let go.
	Log::Plain("after the run");
	EXPECT_EQ(Read(folder / "fivebanners.log").find("after the run"), std::string::npos);
	fs::remove_all(folder);
}

TEST(LogFile, AFolderThatCannotHoldTheLogIsSaidAndTheRunGoesOn)
{
	platform::LogCapture capture;
	EXPECT_FALSE(Log::AlsoToFile("/proc/fivebanners/fivebanners.log"));
	EXPECT_TRUE(capture.Contains("The log cannot be written to /proc/fivebanners/fivebanners.log"));
}

} // namespace
