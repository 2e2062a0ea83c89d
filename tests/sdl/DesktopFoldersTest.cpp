/*
 * Checks that an explicit data folder wins over FIVEBANNERS_DATA_DIR, which serves when the
 * argument is empty, and that the program finds the folder holding its own executable.
 */
#include "EngineWorld.h"

#include "platform/sdl/DesktopFolders.h"

#include <cstdlib>
#include <filesystem>

using platform::DesktopFolders;

namespace {

class DesktopFoldersTest : public EngineWorld {};

TEST_F(DesktopFoldersTest, TheDataFolderOverrideWinsOverTheEnvironment)
{
	auto chosen = dataFolder / "chosen";
	setenv("FIVEBANNERS_DATA_DIR", (dataFolder / "from-env").c_str(), 1);
	EXPECT_EQ(DesktopFolders::DataFolder(chosen.string()), chosen);
	EXPECT_EQ(DesktopFolders::DataFolder(""), dataFolder / "from-env");
	unsetenv("FIVEBANNERS_DATA_DIR");
	// The test never creates this folder itself, so DataFolder must have.
	EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST_F(DesktopFoldersTest, TheProgramKnowsItsOwnFolder)
{
	auto folder = DesktopFolders::ProgramFolder();
	EXPECT_TRUE(std::filesystem::exists(folder / "fb_sdl_tests")) << folder;
}

} // namespace
