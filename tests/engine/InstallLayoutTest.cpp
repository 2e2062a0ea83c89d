/*
 * Checks where InstallLayout looks for the game's data and which place wins. The fixture builds a
 * small tree of real folders, Layout describes it, and the tests add marker folders and ask again.
 */
#include "platform/InstallLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using platform::InstallLayout;
namespace fs = std::filesystem;

namespace {

// An install prefix, a build tree and a source tree side by side in a fresh
// folder; each test makes the `content` folders it needs.
class InstallLayoutTest : public ::testing::Test {
protected:
	InstallLayoutTest()
	{
		std::random_device seed;
		root = fs::temp_directory_path() / ("fivebanners-layout-" + std::to_string(seed()) + std::to_string(seed()));
		fs::create_directories(root / "prefix/bin");
		fs::create_directories(root / "source");
	}
	~InstallLayoutTest() override
	{
		std::error_code ignored;
		fs::remove_all(root, ignored);
	}

	// The second part is relative to the program's folder: from prefix/bin, "../share/fivebanners"
	// leads to prefix/share/fivebanners.
	InstallLayout Layout() const { return {root / "prefix/bin", "../share/fivebanners", root / "source"}; }

	fs::path root;
};

TEST_F(InstallLayoutTest, TriesTheInstallThenBesideTheProgramThenTheSources)
{
	// Paths compare by their text, so the ".." must be resolved already. The share folder does not
	// exist yet and is listed all the same.
	EXPECT_EQ(Layout().Candidates(), (std::vector<fs::path>{root / "prefix/share/fivebanners", root / "prefix/bin",
		root / "source"}));
}

TEST_F(InstallLayoutTest, TakesTheFirstCandidateThatHoldsTheMarker)
{
	EXPECT_EQ(Layout().Find("content"), std::nullopt);
	// The markers are added from the last candidate to the first, so each new one must take over
	// from the one found before.
	fs::create_directories(root / "source/content");
	EXPECT_EQ(Layout().Find("content"), root / "source");
	fs::create_directories(root / "prefix/bin/content");
	EXPECT_EQ(Layout().Find("content"), root / "prefix/bin");
	fs::create_directories(root / "prefix/share/fivebanners/content");
	EXPECT_EQ(Layout().Find("content"), root / "prefix/share/fivebanners");
}

TEST_F(InstallLayoutTest, AFileNamedLikeTheMarkerIsNoDataFolder)
{
	fs::create_directories(root / "prefix/share/fivebanners");
	std::ofstream(root / "prefix/share/fivebanners/content") << "not a folder";
	fs::create_directories(root / "source/content");
	EXPECT_EQ(Layout().Find("content"), root / "source");
}

} // namespace
