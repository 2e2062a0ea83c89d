/*
 * Checks that a sound made from a recipe is kept on disk, read back at a later start, and made
 * again when the kept file cannot be used. The yardstick is Synthesised, which renders a recipe
 * without the cache, so the cached bytes can be compared with it exactly. Trouble with a recipe
 * arrives in a design report, while trouble with the kept files arrives as notes that TakeNotes
 * hands over. The last test covers the choice of folder from the environment.
 */
#include "platform/mixer/SoundCache.h"
#include "platform/mixer/synth/SoundRecipe.h"
#include "platform/mixer/synth/Synthesizer.h"
#include "platform/mixer/synth/Wav.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using platform::SoundCache;

namespace {

// Two short recipes (synthesis under the sanitizers is slow) in a fresh
// folder, with the cache beside them.
class SoundCacheTest : public ::testing::Test {
protected:
	SoundCacheTest()
	{
		// A random name gives each test its own folder, so no kept sound of an earlier run can be
		// found in it.
		std::random_device seed;
		root = std::filesystem::temp_directory_path() / ("fivebanners-sounds-" + std::to_string(seed()));
		std::filesystem::create_directories(root);
		Write(root / "tone.json", R"({"length": 0.05, "peak": 0.5, "voices": [
			{"type": "tone", "frequency": 440, "length": 0.05, "attack": 0.01, "release": 0.01, "gain": 1}]})");
		Write(root / "noise.json", R"({"length": 0.04, "peak": 0.4, "voices": [
			{"type": "noise", "length": 0.04, "attack": 0.005, "release": 0.01, "gain": 1}]})");
	}
	~SoundCacheTest() override
	{
		// Taking the error code keeps a failed removal from throwing out of the destructor, which
		// would end the whole test program.
		std::error_code ignored;
		std::filesystem::remove_all(root, ignored);
	}

	static void Write(const std::filesystem::path &file, const std::string &bytes)
	{
		// Binary mode matters because kept sounds go through here as well as recipes; truncating
		// lets a test replace a file with a shorter one.
		std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
	}
	static std::string Read(const std::filesystem::path &file)
	{
		std::ifstream in(file, std::ios::binary);
		std::ostringstream bytes;
		bytes << in.rdbuf();
		return bytes.str();
	}
	// What the synthesiser itself makes of a recipe, with no cache about.
	static std::string Synthesised(const std::filesystem::path &recipe)
	{
		// Only for recipes that load: the design is dereferenced without a check, and the report
		// is dropped.
		platform::DesignReport report;
		auto design = platform::SoundRecipe::Load(recipe, "recipe", report);
		return platform::Wav::Encode(platform::Synthesizer::Render(*design), platform::Synthesizer::SampleRate);
	}
	// Expects a recipe without faults; tests of faulty or stopped recipes call the cache directly
	// to look at the report themselves.
	std::string Make(SoundCache &cache, const std::string &recipe)
	{
		platform::DesignReport report;
		std::string wav = cache.Make(root / recipe, report, stop);
		EXPECT_TRUE(report.Empty());
		return wav;
	}
	std::filesystem::path FileOf(const SoundCache &cache, const std::string &recipe) const
	{
		// The kept file is found from the recipe's bytes, not its name, so this gives another path
		// once the recipe on disk has changed. Ask before rewriting a recipe if the old path is
		// needed.
		return cache.FileOf(Read(root / recipe));
	}

	std::filesystem::path root;
	// Handed to the cache with each sound; it stays down except at the end of one test, which
	// raises it before asking.
	std::atomic<bool> stop{false};
};

TEST_F(SoundCacheTest, ASoundIsKeptOnceAndReadBackAsTheSynthesiserMadeIt)
{
	SoundCache cache(root / "cache");
	std::string made = Make(cache, "tone.json");
	EXPECT_EQ(made, Synthesised(root / "tone.json"));
	ASSERT_TRUE(std::filesystem::is_regular_file(FileOf(cache, "tone.json")));
	EXPECT_NE(FileOf(cache, "tone.json"), FileOf(cache, "noise.json"));

	// A later start reads the file: a sample changed in it comes back changed.
	std::string kept = Read(FileOf(cache, "tone.json"));
	// Byte 100 lies beyond the 44 bytes of a plain WAV header, so flipping one bit alters a sample
	// and the file still decodes. The difference shows that the second answer came from the file
	// and not from a new synthesis.
	kept[100] = static_cast<char>(kept[100] ^ 0x40);
	Write(FileOf(cache, "tone.json"), kept);
	std::string again = Make(cache, "tone.json");
	ASSERT_EQ(again.size(), made.size());
	EXPECT_NE(again, made);
	EXPECT_EQ(again.substr(0, 100), made.substr(0, 100));
	EXPECT_TRUE(cache.TakeNotes().empty());
	EXPECT_TRUE(platform::Wav::Decode(again).has_value());

	// A changed recipe is another sound, in another file.
	auto before = FileOf(cache, "tone.json");
	// A newline at the end changes the recipe's bytes but not its meaning. The file's name must
	// change, and the sound must equal the first one, not the altered copy still lying under the
	// old name.
	Write(root / "tone.json", Read(root / "tone.json") + "\n");
	EXPECT_NE(FileOf(cache, "tone.json"), before);
	EXPECT_EQ(Make(cache, "tone.json"), made);
}

TEST_F(SoundCacheTest, AnUnusableKeptFileIsSynthesisedAgainSaidAndMended)
{
	struct Case {
		const char *name;
		// Alters the bytes of the tone's kept file in place; the second argument is the noise's
		// kept file, which only the last case uses.
		std::function<void(std::string &kept, const std::string &other)> spoil;
		const char *said;
	};
	// The key sits at the end of a kept file, so losing 3 bytes damages the key and leaves the
	// samples whole. Byte 22 of a WAV header begins the channel count, so writing 2 there claims
	// stereo.
	const std::vector<Case> cases = {
		{"empty", [](std::string &kept, auto &) { kept.clear(); }, "is cut short"},
		{"cut in the samples", [](std::string &kept, auto &) { kept.resize(kept.size() / 2); }, "is cut short"},
		{"cut in its key", [](std::string &kept, auto &) { kept.resize(kept.size() - 3); }, "is cut short"},
		{"longer", [](std::string &kept, auto &) { kept += "more"; }, "is not a sound of this game"},
		{"another format", [](std::string &kept, auto &) { kept[22] = 2; }, "is not a sound of this game"},
		{"not a WAV", [](std::string &kept, auto &) { kept = std::string(4000, 'x'); },
			"is not a sound of this game"},
		// Another recipe whose name hashed the same: its file is not played for this one.
		{"another recipe's", [](std::string &kept, const std::string &other) { kept = other; },
			"was made from another recipe"},
	};
	for(const auto &test : cases) {
		SCOPED_TRACE(test.name);
		// A folder for each case, so that a file mended in one case cannot serve the next.
		SoundCache cache(root / test.name);
		std::string made = Make(cache, "tone.json");
		// Made only so that its kept file exists to be copied over the tone's in the last case.
		Make(cache, "noise.json");
		auto file = FileOf(cache, "tone.json");
		std::string kept = Read(file);
		test.spoil(kept, Read(FileOf(cache, "noise.json")));
		Write(file, kept);

		// The caller gets the right sound from the very call that finds the spoiled file; the note
		// is the only sign of it.
		EXPECT_EQ(Make(cache, "tone.json"), made);
		auto notes = cache.TakeNotes();
		ASSERT_EQ(notes.size(), 1u);
		EXPECT_NE(notes[0].find("The kept sound " + file.string() + " " + test.said), std::string::npos) << notes[0];
		EXPECT_NE(notes[0].find("it is synthesised again"), std::string::npos) << notes[0];
		// Kept afresh: the next start reads it without a word.
		EXPECT_EQ(Make(cache, "tone.json"), made);
		// The notes were taken above, so one found here could only come from the second reading.
		EXPECT_TRUE(cache.TakeNotes().empty());
	}
}

TEST_F(SoundCacheTest, AFolderThatCannotBeWrittenCostsNoSoundAndIsSaidOnce)
{
	// A file where the folder should be refuses everyone, root included.
	Write(root / "taken", "not a folder");
	SoundCache cache(root / "taken" / "sounds");
	EXPECT_EQ(Make(cache, "tone.json"), Synthesised(root / "tone.json"));
	EXPECT_EQ(Make(cache, "noise.json"), Synthesised(root / "noise.json"));
	auto notes = cache.TakeNotes();
	// Two sounds could not be kept, yet there is one note: the folder is reported, not each sound.
	ASSERT_EQ(notes.size(), 1u);
	EXPECT_NE(notes[0].find("Sounds cannot be kept in " + (root / "taken" / "sounds").string()), std::string::npos)
		<< notes[0];
	EXPECT_NE(notes[0].find("they are synthesised at every start"), std::string::npos) << notes[0];

	// A folder in the way of one file: that sound still plays.
	SoundCache blocked(root / "blocked");
	// A folder standing at the exact path of the tone's file makes that one file unwritable while
	// the cache folder itself is fine.
	std::filesystem::create_directories(FileOf(blocked, "tone.json"));
	EXPECT_EQ(Make(blocked, "tone.json"), Synthesised(root / "tone.json"));
	EXPECT_FALSE(blocked.TakeNotes().empty());

	// No folder at all: nothing kept, nothing said.
	SoundCache none({});
	EXPECT_EQ(Make(none, "tone.json"), Synthesised(root / "tone.json"));
	EXPECT_TRUE(none.TakeNotes().empty());
}

TEST_F(SoundCacheTest, OnlyWholeSoundsOfGoodRecipesAreKept)
{
	SoundCache cache(root / "cache");
	// Faults are reported at every start, kept sound or not.
	Write(root / "tone.json", R"({"length": 0.05, "peak": 0.5, "hum": 1, "voices": [
		{"type": "tone", "frequency": 440, "length": 0.05, "gain": 1}]})");
	// The first round synthesises the sound and the second can find it kept. The unknown key must
	// be reported in both, so a kept sound does not hide its recipe's faults.
	for(int start = 0; start < 2; ++start) {
		platform::DesignReport report;
		EXPECT_FALSE(cache.Make(root / "tone.json", report, stop).empty());
		ASSERT_EQ(report.Problems().size(), 1u);
		EXPECT_EQ(report.Problems()[0].path, "hum");
	}

	platform::DesignReport report;
	EXPECT_TRUE(cache.Make(root / "missing.json", report, stop).empty());
	EXPECT_FALSE(report.Empty());
	// Without voices there is no sound to make, unlike the unknown key above, which costs only a
	// report.
	Write(root / "broken.json", R"({"length": 0.05})");
	EXPECT_TRUE(cache.Make(root / "broken.json", report, stop).empty());
	EXPECT_FALSE(std::filesystem::exists(FileOf(cache, "broken.json")));

	// Stopped before it was made: nothing half made is kept.
	stop = true;
	platform::DesignReport stopped;
	// The recipe is good and was not kept before, so the empty result comes from the stop flag
	// alone. Being stopped leaves no note either.
	EXPECT_TRUE(cache.Make(root / "noise.json", stopped, stop).empty());
	EXPECT_FALSE(std::filesystem::exists(FileOf(cache, "noise.json")));
	EXPECT_TRUE(cache.TakeNotes().empty());
}

TEST(SoundCacheFolderTest, TheGamesVariableThenTheDesktopsCacheFolder)
{
	struct Case {
		const char *game, *xdg, *home;
		std::filesystem::path expected;
	};
	// The rows go down the order of preference. The game's own variable names the folder to use
	// and gets only "sounds" added; the desktop's folders are shared with other programs, so
	// "fivebanners" comes in between.
	const std::vector<Case> cases = {
		{"/tmp/fb", "/x", "/h", "/tmp/fb/sounds"},
		{nullptr, "/x", "/h", "/x/fivebanners/sounds"},
		{"", "", "/h", "/h/.cache/fivebanners/sounds"},
		{nullptr, nullptr, nullptr, ""},
	};
	// A null value removes the variable, which is how a row says that it is not set.
	auto set = [](const char *name, const char *value) {
		if(value)
			setenv(name, value, 1);
		else
			unsetenv(name);
	};
	const char *names[] = {"FIVEBANNERS_CACHE_DIR", "XDG_CACHE_HOME", "HOME"};
	// The values are copied, because the pointer getenv returns may not survive a later setenv.
	// Whether each was set is noted apart, so that an unset variable is not restored as an empty
	// one.
	std::vector<std::string> saved;
	std::vector<bool> had;
	for(const char *name : names) {
		had.push_back(std::getenv(name) != nullptr);
		saved.emplace_back(had.back() ? std::getenv(name) : "");
	}
	for(const auto &test : cases) {
		set(names[0], test.game);
		set(names[1], test.xdg);
		set(names[2], test.home);
		EXPECT_EQ(SoundCache::DefaultFolder(), test.expected) << (test.game ? test.game : "(none)");
	}
	// The environment belongs to the whole process, so tests that run later need the real HOME and
	// cache folders back.
	for(std::size_t i = 0; i < 3; ++i)
		set(names[i], had[i] ? saved[i].c_str() : nullptr);
}

} // namespace
