/*
 * Runs DataFolderMove::FromOldFolder on real files in a throwaway folder and checks the number it
 * returns, which counts the files moved, and what is left on each side. The fixture creates both
 * folders empty before a test; the test fills them through Write, moves, and compares the bytes
 * through Read. The cases are a full move, a name already taken, entries that are not plain files,
 * and an old folder that is missing or is the new one.
 */
#include "platform/DataFolderMove.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using platform::DataFolderMove;
using platform::LogCapture;
namespace fs = std::filesystem;

namespace {

// The folder an older version kept its data in (old/FiveBanners/FiveBanners)
// and the one the game uses now, side by side in a fresh folder.
class DataFolderMoveTest : public ::testing::Test {
protected:
	DataFolderMoveTest()
	{
		std::random_device seed;
		root = fs::temp_directory_path() / ("fivebanners-move-" + std::to_string(seed()) + std::to_string(seed()));
		oldFolder = root / "FiveBanners/FiveBanners";
		newFolder = root / "fivebanners";
		fs::create_directories(oldFolder);
		fs::create_directories(newFolder);
	}
	~DataFolderMoveTest() override
	{
		// With an error code, remove_all reports a file system error instead of throwing out of
		// the destructor.
		std::error_code ignored;
		fs::remove_all(root, ignored);
	}

	// The unnamed stream closes at the end of the statement, so the file is complete before the
	// move starts.
	static void Write(const fs::path &file, const std::string &bytes) { std::ofstream(file, std::ios::binary) << bytes; }
	static std::string Read(const fs::path &file)
	{
		std::ifstream in(file, std::ios::binary);
		std::ostringstream bytes;
		bytes << in.rdbuf();
		return bytes.str();
	}

	fs::path root, oldFolder, newFolder;
};

TEST_F(DataFolderMoveTest, MovesTheSaveItsBackupAndTheSettingsThenRemovesTheOldFolders)
{
	// The length is given because the text holds a zero byte: 4 letters, the zero and 5 letters
	// make 10. Built from the literal alone, the string would stop after "save".
	Write(oldFolder / "SaveData.orv", std::string("save\0bytes", 10));
	Write(oldFolder / "SaveData.orv.bak", "backup");
	Write(oldFolder / "settings.json", "{\"music\": 0.5}");

	EXPECT_EQ(DataFolderMove::FromOldFolder(oldFolder, newFolder), 3);
	EXPECT_EQ(Read(newFolder / "SaveData.orv"), std::string("save\0bytes", 10));
	EXPECT_EQ(Read(newFolder / "SaveData.orv.bak"), "backup");
	EXPECT_EQ(Read(newFolder / "settings.json"), "{\"music\": 0.5}");
	EXPECT_FALSE(fs::exists(oldFolder));
	EXPECT_FALSE(fs::exists(root / "FiveBanners"));
	// Once moved, a later start finds nothing to move.
	EXPECT_EQ(DataFolderMove::FromOldFolder(oldFolder, newFolder), 0);
}

TEST_F(DataFolderMoveTest, AFileTheNewFolderHoldsAlreadyStaysInBothPlaces)
{
	Write(oldFolder / "SaveData.orv", "old game");
	Write(oldFolder / "SaveData.orv.bak", "old backup");
	Write(newFolder / "SaveData.orv", "new game");
	LogCapture log;

	// The 1 is the backup; the save is neither overwritten nor deleted.
	EXPECT_EQ(DataFolderMove::FromOldFolder(oldFolder, newFolder), 1);
	EXPECT_EQ(Read(newFolder / "SaveData.orv"), "new game");
	EXPECT_EQ(Read(oldFolder / "SaveData.orv"), "old game");
	EXPECT_EQ(Read(newFolder / "SaveData.orv.bak"), "old backup");
	EXPECT_FALSE(fs::exists(oldFolder / "SaveData.orv.bak"));
	EXPECT_TRUE(log.Contains("is there already"));
}

TEST_F(DataFolderMoveTest, WhatIsNotAPlainFileIsLeftAlone)
{
	fs::create_directories(oldFolder / "screenshots");
	Write(oldFolder / "SaveData.orv", "game");
	fs::create_symlink(oldFolder / "SaveData.orv", oldFolder / "link.orv");

	EXPECT_EQ(DataFolderMove::FromOldFolder(oldFolder, newFolder), 1);
	EXPECT_TRUE(fs::is_directory(oldFolder / "screenshots"));
	EXPECT_TRUE(fs::is_symlink(oldFolder / "link.orv"));
	EXPECT_FALSE(fs::exists(newFolder / "screenshots"));
	// Calling exists on the path would follow a link and miss a dangling one; symlink_status looks
	// at the link itself.
	EXPECT_FALSE(fs::exists(fs::symlink_status(newFolder / "link.orv")));
}

TEST_F(DataFolderMoveTest, NoOldFolderOrTheSameFolderMovesNothing)
{
	fs::remove_all(root / "FiveBanners");
	EXPECT_EQ(DataFolderMove::FromOldFolder(oldFolder, newFolder), 0);
	EXPECT_FALSE(fs::exists(root / "FiveBanners"));
	Write(newFolder / "SaveData.orv", "game");
	EXPECT_EQ(DataFolderMove::FromOldFolder(newFolder, newFolder), 0);
	EXPECT_EQ(Read(newFolder / "SaveData.orv"), "game");
}

} // namespace
