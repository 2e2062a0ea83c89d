/*
 * Checks the smaller services of the engine: captured logs and number texts, seeded random draws,
 * settings kept in a file, and named files in the data folder. The log and random tests need no
 * engine. The others use the EngineWorld fixture for its data folder, where the settings tests
 * open their own file by path while the file tests go through the engine.
 */
#include "EngineWorld.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

#include <fstream>
#include <set>

using platform::Log;
using platform::LogCapture;

namespace {

TEST(Log, CaptureKeepsLevelAndExactText)
{
	LogCapture log;
	Log::Plain("GAME WON");
	Log::Warning("careful");
	Log::Error("broken");
	EXPECT_EQ(log.Count(Log::Level::Plain, "GAME WON"), 1);
	EXPECT_EQ(log.Count(Log::Level::Warning, "careful"), 1);
	EXPECT_EQ(log.Count(Log::Level::Error, "broken"), 1);
	EXPECT_EQ(log.Count(Log::Level::Plain, "GAME"), 0) << "counts whole lines only";
}

TEST(Log, NumbersReadAsAPersonWritesThem)
{
	EXPECT_EQ(Log::Number(8.0f), "8");
	// Widened to a double, 0.1f would read as 0.10000000149, so a float has to be formatted as a
	// float.
	EXPECT_EQ(Log::Number(0.1f), "0.1") << "a float as short as it reads back";
	EXPECT_EQ(Log::Number(0.25), "0.25");
	EXPECT_EQ(Log::Number(-3), "-3");
	EXPECT_EQ(Log::Number(1e30), "1e+30");
}

TEST(Random, SameSeedSameDraws)
{
	platform::Random a(42), b(42), c(43);
	std::vector<int> fromA, fromB, fromC;
	for(int i = 0; i < 20; ++i) {
		fromA.push_back(a.Range(1, 7));
		fromB.push_back(b.Range(1, 7));
		fromC.push_back(c.Range(1, 7));
	}
	EXPECT_EQ(fromA, fromB);
	// Another seed should give another series; with twenty draws of six values each, an accidental
	// match is out of the question in practice.
	EXPECT_NE(fromA, fromC);
}

TEST(Random, RangeExcludesItsMaximumAndValueStaysInZeroToOne)
{
	platform::Random random(7);
	std::set<int> seen;
	// Two thousand draws are ample for each of the six values to turn up, so the set below shows
	// both a missing value and a 7 that should not occur.
	for(int i = 0; i < 2000; ++i) {
		seen.insert(random.Range(1, 7));
		float value = random.Value();
		ASSERT_GE(value, 0.0f);
		ASSERT_LE(value, 1.0f);
	}
	EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
	EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its minimum";
}

using Settings = EngineWorld;

TEST_F(Settings, MissingKeysReadTheirDefaultAndWritesLastBetweenRuns)
{
	auto file = dataFolder / "volumes.json";
	{
		// Lives only in this block, so the second object cannot share its memory and must get the
		// value from the file.
		platform::Settings settings(file);
		EXPECT_FLOAT_EQ(settings.GetFloat("volumeSFX", 1.0f), 1.0f);
		settings.SetFloat("volumeSFX", 0.25f);
	}
	platform::Settings again(file);
	EXPECT_FLOAT_EQ(again.GetFloat("volumeSFX", 1.0f), 0.25f);
	EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << "written through a temporary file";
}

TEST_F(Settings, StoringTheValueAlreadyHeldWritesNothing)
{
	auto file = dataFolder / "volumes.json";
	platform::Settings settings(file);
	settings.SetFloat("volumeSFX", 0.5f);
	// With the file taken away, a write becomes visible: the file comes back only if something was
	// stored again.
	std::filesystem::remove(file);
	settings.SetFloat("volumeSFX", 0.5f);
	EXPECT_FALSE(std::filesystem::exists(file));
	settings.SetFloat("volumeSFX", 0.75f);
	EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Settings, ACorruptFileReadsAsDefaultsIsKeptAsideAndLogged)
{
	auto file = dataFolder / "volumes.json";
	// The text breaks off after a comma, so it is not valid JSON. The unnamed stream closes at the
	// end of this statement, which puts the text on disk before the settings read it.
	std::ofstream(file) << "{\"volumeSFX\": 0.5,";
	LogCapture log;
	platform::Settings settings(file);
	EXPECT_FLOAT_EQ(settings.GetFloat("volumeSFX", 1.0f), 1.0f);
	EXPECT_TRUE(log.Contains("could not be read"));
	EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
}

using Files = EngineWorld;

TEST_F(Files, WriteReadExistDelete)
{
	const auto &files = engine->Files();
	EXPECT_FALSE(files.Exists("SaveData.orv"));
	EXPECT_FALSE(files.Read("SaveData.orv"));
	// Built from a list of characters, so the string keeps all six bytes although it begins with a
	// zero; a C string would end there.
	const std::string bytes{'\0', '\x01', 'b', 'i', 'n', '\xff'};
	ASSERT_TRUE(files.Write("SaveData.orv", bytes));
	EXPECT_TRUE(files.Exists("SaveData.orv"));
	EXPECT_EQ(files.Read("SaveData.orv"), bytes);
	ASSERT_TRUE(files.Write("SaveData.orv", "short"));
	EXPECT_EQ(files.Read("SaveData.orv"), "short") << "a rewrite cuts the file to its new length";
	EXPECT_TRUE(files.Delete("SaveData.orv"));
	EXPECT_FALSE(files.Exists("SaveData.orv"));
	EXPECT_TRUE(files.Delete("SaveData.orv")) << "deleting a missing file is no failure";
}

TEST_F(Files, NamesCannotLeaveTheDataFolder)
{
	LogCapture log;
	const auto &files = engine->Files();
	// The names try a parent folder, a subfolder, the parent itself and a drive path, among
	// others. Each must be refused by returning false.
	for(const char *name : {"../escape", "a/b", "..", "", "c:\\x"})
		EXPECT_FALSE(files.Write(name, "x")) << name;
	EXPECT_FALSE(std::filesystem::exists(dataFolder.parent_path() / "escape"));
}

} // namespace
