/*
 * Puts the file layer in front of awkward files, such as FIFOs, links to devices, folders,
 * oversized or corrupt files and a disk that runs full, and checks what is read, what is written
 * and what stays behind. Each test works in a temporary folder of its own, prepares the files
 * there directly and then runs Settings or Files over them. Besides the results it compares log
 * lines, file types and folder listings, because a replaced link or a leftover temporary file is a
 * failure too.
 */
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

using platform::Files;
using platform::Log;
using platform::LogCapture;
namespace fs = std::filesystem;

namespace {

// A fresh folder for the files of one test, removed after it.
class FileSafety : public ::testing::Test {
protected:
	FileSafety()
	{
		std::random_device seed;
		// Two random numbers in the name make it unlikely that test processes running side by side
		// share a folder.
		folder = fs::temp_directory_path() / ("fivebanners-files-" + std::to_string(seed()) + std::to_string(seed()));
		fs::create_directories(folder);
	}
	~FileSafety() override
	{
		// With an error code remove_all reports failures instead of throwing them; an exception
		// leaving a destructor would end the whole test program.
		std::error_code ignored;
		fs::remove_all(folder, ignored);
	}

	// A file that cannot be opened gives an empty string, so a comparison with the expected text
	// fails in the ordinary way.
	static std::string Contents(const fs::path &file)
	{
		std::ifstream in(file, std::ios::binary);
		std::ostringstream text;
		text << in.rdbuf();
		return text.str();
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for(const auto &entry : fs::directory_iterator(folder))
			names.push_back(entry.path().filename().string());
		// A directory iterator promises no order, so the names are sorted before they are compared
		// with a fixed list.
		std::sort(names.begin(), names.end());
		return names;
	}

	fs::path folder;
};

// What a hostile data folder may hold where the settings file should be.
struct Intruder {
	const char *what;
	std::function<void(const fs::path &)> make;
	fs::file_type typeAfter; // what stands there once the run is over
	// True if the file should be renamed to settings.json.corrupt and a fresh one written. Only
	// when it is false does the test look at typeAfter.
	bool keptAside;
};

const Intruder intruders[] = {
	{"a FIFO, which would block the start", [](const fs::path &file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
		fs::file_type::fifo, false},
	{"a link to a device that never ends", [](const fs::path &file) { fs::create_symlink("/dev/urandom", file); },
		fs::file_type::symlink, false},
	{"a folder", [](const fs::path &file) { fs::create_directory(file); }, fs::file_type::directory, false},
	{"a 300 MB file", [](const fs::path &file) {
		std::ofstream(file) << "{}";
		fs::resize_file(file, 300u << 20); // sparse: costs no disk, yet reads as 300 MB
	}, fs::file_type::regular, true},
};

TEST_F(FileSafety, SettingsReadOnlyFromASaneFileAndNeverReplaceWhatIsNotOne)
{
	for(const auto &intruder : intruders) {
		SCOPED_TRACE(intruder.what);
		auto file = folder / "settings.json";
		intruder.make(file);
		// In place before Settings is built, so that lines logged by its constructor are caught as
		// well.
		LogCapture log;
		platform::Settings settings(file);
		// Getting the fallback back shows that no value was taken from the intruder.
		EXPECT_FLOAT_EQ(settings.GetFloat("volumeSFX", 1.0f), 1.0f);
		settings.SetFloat("volumeSFX", 0.5f);
		// Stops the test on failure, because the messages below read Lines()[0]. The one line has
		// to cover both the load and the SetFloat after it.
		ASSERT_EQ(log.Lines().size(), 1u) << "one line says what happened";
		EXPECT_TRUE(log.Contains("settings.json is ")) << log.Lines()[0].text;
		if(intruder.keptAside) {
			EXPECT_TRUE(log.Contains("300 MB, more than the 256 KB")) << log.Lines()[0].text;
			EXPECT_EQ(fs::file_size(folder / "settings.json.corrupt"), 300u << 20);
			EXPECT_EQ(Contents(file), "{\n  \"volumeSFX\": 0.5\n}\n") << "a fresh file takes its place";
		}
		else {
			EXPECT_TRUE(log.Contains("left as it is")) << log.Lines()[0].text;
			// symlink_status looks at the link itself; status would follow it and report the
			// device behind it.
			EXPECT_EQ(fs::symlink_status(file).type(), intruder.typeAfter);
			EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
		}
		EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
		// The next intruder needs the name settings.json, and its checks need a folder without an
		// earlier .corrupt file.
		fs::remove_all(folder);
		fs::create_directories(folder);
	}
}

TEST_F(FileSafety, ACorruptSettingsFileIsKeptAsideBesideAnEarlierOne)
{
	auto file = folder / "settings.json";
	std::ofstream(folder / "settings.json.corrupt") << "from last week";
	// Breaks off after a complete entry. The 0.5 could still be picked out, but the test wants the
	// fallback 1.0: a file that does not parse as a whole gives no values.
	std::ofstream(file) << "{\"volumeSFX\": 0.5,";
	LogCapture log;
	platform::Settings settings(file);
	EXPECT_FLOAT_EQ(settings.GetFloat("volumeSFX", 1.0f), 1.0f);
	EXPECT_TRUE(log.Contains("The old file was kept as " + (folder / "settings.json.corrupt-2").string()));
	EXPECT_EQ(Contents(folder / "settings.json.corrupt"), "from last week");
	EXPECT_EQ(Contents(folder / "settings.json.corrupt-2"), "{\"volumeSFX\": 0.5,");
}

TEST_F(FileSafety, ACorruptSettingsFileThatCannotBeKeptAsideIsSaidSoAndNeverReplaced)
{
	// A name with no room for ".corrupt" fails the rename as surely as a
	// folder the game cannot write, even for root.
	struct Case {
		const char *why;
		fs::path file;
		bool lockFolder;
	};
	// The name has 250 + 5 = 255 characters, the usual limit for one file name. With ".corrupt" it
	// would need 263, so the rename fails.
	std::vector<Case> cases{{"no room in the name", folder / (std::string(250, 's') + ".json"), false}};
	if(::geteuid() != 0) // root writes anywhere
		cases.push_back({"a folder the game cannot write", folder / "locked" / "settings.json", true});
	for(const auto &[why, file, lockFolder] : cases) {
		SCOPED_TRACE(why);
		fs::create_directories(file.parent_path());
		std::ofstream(file) << "{broken";
		// Locked only once the broken file is in it. Read and execute rights still let the file be
		// opened, but no entry can be added, renamed or removed.
		if(lockFolder)
			fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
		LogCapture log;
		platform::Settings settings(file);
		settings.SetFloat("volumeSFX", 0.5f);
		ASSERT_EQ(log.Lines().size(), 1u);
		EXPECT_TRUE(log.Contains("could not be kept aside")) << log.Lines()[0].text;
		EXPECT_FALSE(log.Contains("was kept as"));
		EXPECT_EQ(Contents(file), "{broken");
		// Gives the rights back, since the fixture could not empty a locked folder when it cleans
		// up.
		fs::permissions(file.parent_path(), fs::perms::owner_all);
	}
}

TEST_F(FileSafety, WritesGoThroughALinkIntoItsTargetsFolder)
{
	fs::create_directories(folder / "real");
	fs::create_directories(folder / "links");
	std::ofstream(folder / "real" / "state.json") << "old";
	// Both targets are relative and count from the folder that holds the link, so a writer that
	// resolved them against the working directory would miss them.
	fs::create_symlink("../real/state.json", folder / "links" / "state.json");
	fs::create_symlink("../real/new.json", folder / "links" / "new.json"); // to a file still to be made

	ASSERT_TRUE(Files::WriteAtomically(folder / "links" / "state.json", "new"));
	ASSERT_TRUE(Files::WriteAtomically(folder / "links" / "new.json", "made"));
	// Renaming a finished file onto the link's own name would turn the link into a regular file
	// and leave "old" in the real folder.
	EXPECT_TRUE(fs::is_symlink(folder / "links" / "state.json"));
	EXPECT_EQ(Contents(folder / "real" / "state.json"), "new");
	EXPECT_EQ(Contents(folder / "real" / "new.json"), "made");
	std::vector<std::string> links, real;
	for(const auto &entry : fs::directory_iterator(folder / "links"))
		links.push_back(entry.path().filename().string());
	for(const auto &entry : fs::directory_iterator(folder / "real"))
		real.push_back(entry.path().filename().string());
	std::sort(real.begin(), real.end());
	EXPECT_EQ(links.size(), 2u) << "nothing is left beside the links";
	EXPECT_EQ(real, (std::vector<std::string>{"new.json", "state.json"}));
}

TEST_F(FileSafety, WritesRefuseWhatIsNotARegularFile)
{
	auto fifo = folder / "fifo";
	ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
	fs::create_directory(folder / "folder");
	// A link is judged by what it leads to: the test above writes through links to files, while
	// this one ends at a device and has to be refused.
	fs::create_symlink("/dev/null", folder / "device");
	for(const auto &[name, type] : {std::pair{"fifo", fs::file_type::fifo}, {"folder", fs::file_type::directory},
			{"device", fs::file_type::symlink}}) {
		SCOPED_TRACE(name);
		LogCapture log;
		EXPECT_FALSE(Files::WriteAtomically(folder / name, "bytes"));
		EXPECT_TRUE(log.Contains("Refused to write " + (folder / name).string() + ": it is a "));
		EXPECT_EQ(fs::symlink_status(folder / name).type(), type);
	}
	EXPECT_EQ(fs::read_symlink(folder / "device"), "/dev/null");
	EXPECT_EQ(Names(), (std::vector<std::string>{"device", "fifo", "folder"})) << "no temporary file left";
}

TEST_F(FileSafety, ARewriteKeepsWhoMayReadTheFile)
{
	auto file = folder / "private.json";
	std::ofstream(file) << "old";
	// Mode 0600 is narrower than the 0644 a new file commonly gets, so a rewrite that swaps in a
	// new file without carrying the mode over would show.
	fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
	ASSERT_TRUE(Files::WriteAtomically(file, "new"));
	EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileSafety, AWriteThatFailsHalfWayKeepsTheOldContents)
{
	auto file = folder / "state.json";
	std::ofstream(file) << "old";
	// The disk "fills" after 1 KB: files may grow no further.
	rlimit saved{};
	::getrlimit(RLIMIT_FSIZE, &saved);
	// By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
	// error that the code under test can handle.
	auto previous = std::signal(SIGXFSZ, SIG_IGN);
	rlimit small = saved;
	// Only the soft limit drops. The hard one stays, so the process may raise the soft limit again
	// without special rights.
	small.rlim_cur = 1024;
	::setrlimit(RLIMIT_FSIZE, &small);
	LogCapture log;
	// 65,536 bytes against a limit of 1,024, so the write cannot finish. The result is kept in a
	// variable so that limit and signal handler are restored before a check prints anything,
	// perhaps into a file.
	bool written = Files::WriteAtomically(file, std::string(64 << 10, 'x'));
	::setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, previous);

	EXPECT_FALSE(written);
	EXPECT_TRUE(log.Contains("Could not write")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
	EXPECT_EQ(Contents(file), "old");
	EXPECT_EQ(Names(), (std::vector<std::string>{"state.json"}));
}

TEST_F(FileSafety, ReadingAFileOfTheDataFolderNeverBlocksOnAFifo)
{
	Files files(folder);
	ASSERT_EQ(::mkfifo((folder / "SaveData.orv").c_str(), 0600), 0);
	LogCapture log;
	// Opening a FIFO for reading normally waits for a writer. None ever comes here, so a plain
	// open would hang the test.
	EXPECT_FALSE(files.Read("SaveData.orv"));
	EXPECT_TRUE(log.Contains("is a FIFO, not a regular file"));
	// The limit is inclusive: 2,000 bytes are refused at 1,000 and read in full at exactly 2,000.
	std::ofstream(folder / "big") << std::string(2000, 'x');
	EXPECT_FALSE(files.Read("big", 1000));
	EXPECT_EQ(files.Read("big", 2000), std::string(2000, 'x'));
}

} // namespace
