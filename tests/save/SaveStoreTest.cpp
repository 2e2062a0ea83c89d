#include "save/SaveFileWriter.h"
#include "save/SaveStore.h"
#include "save/SystemSaveDisk.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real file system without flushing to the device: these tests look at
// which files stand after each step, not at power cuts, and a flush per step
// would make them slow.
class UnflushedDisk : public SystemSaveDisk {
public:
	std::string Sync(int) override { return {}; }
	std::string SyncFolder(const std::filesystem::path &) override { return {}; }
};

// The real file system, except that one step of the save goes wrong: it
// fails with a reason, the program dies there (a throw nobody catches
// inside the store), or the write quietly keeps only the first bytes.
class FaultyDisk : public SaveDisk {
public:
	enum class Mode { Fail, Crash, Cut };
	struct Crashed {};

	Mode mode = Mode::Fail;
	int faultAt = -1; // which step, counting every step that changes the disk
	std::size_t cutTo = 0;
	int steps = 0;
	std::string faultedStep;

	std::string Create(const std::filesystem::path &path, int &handle) override
	{
		return Fault("create") ? Wrong() : real.Create(path, handle);
	}
	std::string Write(int handle, std::string_view bytes) override
	{
		if(mode == Mode::Cut && !cut) {
			cut = true;
			return real.Write(handle, bytes.substr(0, std::min(cutTo, bytes.size())));
		}
		return Fault("write") ? Wrong() : real.Write(handle, bytes);
	}
	std::string Sync(int handle) override { return Fault("sync") ? Wrong() : real.Sync(handle); }
	std::string Close(int handle) override
	{
		// The handle is closed whatever the answer, as close(2) does.
		std::string closed = real.Close(handle);
		return Fault("close") ? Wrong() : closed;
	}
	std::string Rename(const std::filesystem::path &from, const std::filesystem::path &to) override
	{
		return Fault("rename") ? Wrong() : real.Rename(from, to);
	}
	std::string SyncFolder(const std::filesystem::path &folder) override
	{
		return Fault("sync folder") ? Wrong() : real.SyncFolder(folder);
	}
	std::string Remove(const std::filesystem::path &path) override
	{
		return Fault("remove") ? Wrong() : real.Remove(path);
	}
	std::optional<std::string> Read(const std::filesystem::path &path, std::string &reason) override
	{
		return real.Read(path, reason);
	}
	Kind KindOf(const std::filesystem::path &path) override { return real.KindOf(path); }
	std::optional<std::filesystem::path> EndOfLinks(const std::filesystem::path &path) override
	{
		return real.EndOfLinks(path);
	}

private:
	bool Fault(const char *step)
	{
		if(mode == Mode::Cut || steps++ != faultAt)
			return false;
		faultedStep = step;
		if(mode == Mode::Crash)
			throw Crashed{};
		return true;
	}
	std::string Wrong() const { return "injected: " + faultedStep + " failed"; }

	UnflushedDisk real;
	bool cut = false;
};

class SaveStoreTest : public ::testing::Test {
protected:
	SaveStoreTest()
	{
		std::random_device seed;
		folder = std::filesystem::temp_directory_path() / ("fivebanners-store-" + std::to_string(seed()));
		std::filesystem::create_directories(folder);
	}
	~SaveStoreTest() override
	{
		std::error_code ignored;
		std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
		std::filesystem::remove_all(folder, ignored);
	}

	static std::string State(std::int32_t gold)
	{
		SaveData data;
		data.gold = gold;
		data.properties = {{0, true, 14, Level::Level1, Kingdom::Green}};
		return SaveFileWriter::Write(data);
	}
	// The gold of what loads now with a disk that works, or -1 for nothing.
	std::int32_t LoadedGold()
	{
		UnflushedDisk disk;
		auto loaded = SaveStore(disk, File()).Load({});
		return loaded.data ? loaded.data->gold : -1;
	}
	std::filesystem::path File() const { return folder / "SaveData.orv"; }
	void Restart()
	{
		std::filesystem::remove_all(folder);
		std::filesystem::create_directories(folder);
		UnflushedDisk disk;
		ASSERT_EQ(SaveStore(disk, File()).Write(State(1)), "");
	}

	std::filesystem::path folder;
	platform::LogCapture log;
};

} // namespace

TEST_F(SaveStoreTest, EachFailingStepKeepsTheOldSave)
{
	for(int step = 0;; ++step) {
		Restart();
		FaultyDisk disk;
		disk.faultAt = step;
		std::string problem = SaveStore(disk, File()).Write(State(2));
		if(disk.faultedStep.empty()) {
			EXPECT_EQ(problem, "");
			EXPECT_EQ(LoadedGold(), 2);
			EXPECT_GE(step, 6) << "create, write, sync, close, two renames and the folder's flush";
			break;
		}
		EXPECT_NE(problem, "") << disk.faultedStep << " failed but the save said it worked";
		// Only once the new save is in place (the folder's flush) may it be
		// what loads; before that the old save stays exactly as it was.
		EXPECT_EQ(LoadedGold(), disk.faultedStep == "sync folder" ? 2 : 1) << "step " << step << ": "
			<< disk.faultedStep;
		EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.orv.tmp")) << disk.faultedStep;
		EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.orv.bak.tmp")) << disk.faultedStep;
	}
}

TEST_F(SaveStoreTest, AWholeTemporaryFileLeftByACrashIsTheNewestSave)
{
	Restart();
	UnflushedDisk disk;
	ASSERT_EQ(SaveStore(disk, File()).Write(State(2)), "");
	{
		std::ofstream left(folder / "SaveData.orv.tmp", std::ios::binary);
		left << State(3);
	}
	auto loaded = SaveStore(disk, File()).Load({});
	ASSERT_TRUE(loaded.data);
	EXPECT_EQ(loaded.data->gold, 3);
	EXPECT_TRUE(loaded.fromTemporary);
	EXPECT_FALSE(loaded.fromBackup);
	EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.orv.tmp")) << "it took the save's place";
	EXPECT_EQ(LoadedGold(), 3);
	// One that does not fit the game (another map) is left where it is.
	{
		std::ofstream left(folder / "SaveData.orv.tmp", std::ios::binary);
		left << State(4);
	}
	loaded = SaveStore(disk, File()).Load([](const SaveData &data) {
		return data.gold == 4 ? std::string("another map") : std::string();
	});
	ASSERT_TRUE(loaded.data);
	EXPECT_EQ(loaded.data->gold, 3);
}

TEST_F(SaveStoreTest, AFileLargerThanAnySaveIsRefusedBeforeItIsRead)
{
	{
		std::ofstream large(File(), std::ios::binary);
	}
	const auto size = SaveDisk::MaxFileSize + 1;
	std::filesystem::resize_file(File(), size); // sparse: nothing is written
	SystemSaveDisk disk;
	std::string reason;
	EXPECT_FALSE(disk.Read(File(), reason));
	EXPECT_NE(reason.find(std::to_string(size) + " bytes, larger than any save"), std::string::npos) << reason;
}

TEST_F(SaveStoreTest, ACrashAtAnyStepLeavesASaveThatLoadsWhole)
{
	for(int step = 0;; ++step) {
		Restart();
		FaultyDisk disk;
		disk.mode = FaultyDisk::Mode::Crash;
		disk.faultAt = step;
		bool crashed = false;
		try {
			SaveStore(disk, File()).Write(State(2));
		}
		catch(const FaultyDisk::Crashed &) {
			crashed = true;
		}
		// The save, or the new one once it is whole, loads as it is: never
		// the backup, which would say that the save could not be read.
		UnflushedDisk after;
		auto loaded = SaveStore(after, File()).Load({});
		ASSERT_TRUE(loaded.data) << "crash at " << disk.faultedStep << " lost the save";
		EXPECT_TRUE(loaded.data->gold == 1 || loaded.data->gold == 2) << "crash at " << disk.faultedStep;
		EXPECT_FALSE(loaded.fromBackup) << "crash at step " << step << ", " << disk.faultedStep;
		EXPECT_TRUE(loaded.reason.empty()) << loaded.reason;
		// The next save after the crash works and replaces what was left.
		UnflushedDisk working;
		EXPECT_EQ(SaveStore(working, File()).Write(State(3)), "");
		EXPECT_EQ(LoadedGold(), 3);
		if(!crashed)
			break;
	}
}

TEST_F(SaveStoreTest, ATemporaryFileCutAtAnyLengthNeverReplacesTheSave)
{
	std::string bytes = State(2);
	for(std::size_t length = 0; length < bytes.size(); ++length) {
		Restart();
		FaultyDisk disk;
		disk.mode = FaultyDisk::Mode::Cut;
		disk.cutTo = length;
		EXPECT_NE(SaveStore(disk, File()).Write(bytes), "") << "cut to " << length;
		ASSERT_EQ(LoadedGold(), 1) << "cut to " << length;
	}
	// And a temporary file that a crash left cut short is simply ignored.
	Restart();
	{
		std::ofstream left(folder / "SaveData.orv.tmp", std::ios::binary);
		left << bytes.substr(0, bytes.size() / 2);
	}
	EXPECT_EQ(LoadedGold(), 1);
}

TEST_F(SaveStoreTest, KeepsThePreviousGoodSaveAsItsBackup)
{
	UnflushedDisk disk;
	SaveStore store(disk, File());
	ASSERT_EQ(store.Write(State(1)), "");
	ASSERT_EQ(store.Write(State(2)), "");
	ASSERT_EQ(store.Write(State(3)), "");
	EXPECT_EQ(LoadedGold(), 3);

	// A save that no longer reads is set aside, never deleted, and the
	// previous one serves.
	{
		std::ofstream broken(File(), std::ios::binary | std::ios::trunc);
		broken << "not a save";
	}
	auto loaded = store.Load({});
	ASSERT_TRUE(loaded.data);
	EXPECT_TRUE(loaded.fromBackup);
	EXPECT_EQ(loaded.data->gold, 2);
	EXPECT_TRUE(std::filesystem::exists(folder / "SaveData.orv.unreadable"));
	EXPECT_TRUE(store.Exists()) << "the backup alone still counts as a save";

	// A second bad file goes beside the first.
	{
		std::ofstream broken(File(), std::ios::binary | std::ios::trunc);
		broken << "again";
	}
	store.Load({});
	EXPECT_TRUE(std::filesystem::exists(folder / "SaveData.orv.unreadable-2"));

	EXPECT_EQ(store.Reset(), "");
	EXPECT_FALSE(store.Exists());
	EXPECT_FALSE(store.Load({}).data);
	EXPECT_TRUE(store.Load({}).nothingSaved);
}

TEST_F(SaveStoreTest, WhatIsNotAFileIsRefusedAndLeftAlone)
{
	struct Case {
		const char *what;
		std::function<void(const std::filesystem::path &)> make;
		std::function<bool(const std::filesystem::path &)> stillThere;
	};
	const Case cases[] = {
		{"a folder", [](const auto &path) { std::filesystem::create_directories(path / "inside"); },
			[](const auto &path) { return std::filesystem::is_directory(path / "inside"); }},
		{"a FIFO", [](const auto &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
			[](const auto &path) { return std::filesystem::is_fifo(path); }},
		{"a link to a device", [](const auto &path) { std::filesystem::create_symlink("/dev/null", path); },
			[](const auto &path) {
				return std::filesystem::is_symlink(std::filesystem::symlink_status(path))
					&& std::filesystem::read_symlink(path) == "/dev/null";
			}},
	};
	for(const Case &c : cases) {
		std::filesystem::remove_all(File());
		c.make(File());
		SystemSaveDisk disk;
		std::string problem = SaveStore(disk, File()).Write(State(1));
		EXPECT_NE(problem.find("is not a plain file"), std::string::npos) << c.what << ": " << problem;
		EXPECT_TRUE(c.stillThere(File())) << c.what;
		EXPECT_FALSE(SaveStore(disk, File()).Load({}).data) << c.what;
		EXPECT_TRUE(c.stillThere(File())) << c.what << " is not a file to set aside";
	}
}

// A save replaced by a link to a device or to nothing still has its backup
// in the data folder, which serves as it would beside a missing save.
TEST_F(SaveStoreTest, ASaveReplacedByALinkFallsBackOnTheBackupBesideIt)
{
	for(const char *link : {"/dev/null", "nowhere/SaveData.orv"}) {
		Restart();
		std::filesystem::remove(File());
		std::ofstream(folder / "SaveData.orv.bak", std::ios::binary) << State(7);
		std::filesystem::create_symlink(link, File());
		EXPECT_EQ(LoadedGold(), 7) << link;
		UnflushedDisk disk;
		EXPECT_TRUE(SaveStore(disk, File()).Exists()) << link;
	}
}

// A data folder that is a file is named as what is wrong, not the save in it.
TEST_F(SaveStoreTest, ADataFolderThatIsAFileIsSaidToBeOne)
{
	std::filesystem::remove_all(folder);
	std::ofstream(folder) << "a file";
	SystemSaveDisk disk;
	SaveStore store(disk, File());
	EXPECT_EQ(store.Write(State(1)), "the data folder " + folder.string() + " is a file, not a folder; nothing can be saved in it");
	auto loaded = store.Load({});
	EXPECT_FALSE(loaded.data);
	EXPECT_TRUE(loaded.nothingSaved);
	std::filesystem::remove(folder);
	std::filesystem::create_directories(folder);
}

// A save kept elsewhere through a link (a synced folder, another disk) stays
// there: the link is written through, whether its target exists yet or not.
TEST_F(SaveStoreTest, ALinkIsWrittenThroughToItsTarget)
{
	auto elsewhere = folder / "elsewhere";
	std::filesystem::create_directories(elsewhere);
	for(bool dangling : {true, false}) {
		auto target = elsewhere / (dangling ? "new.orv" : "kept.orv");
		std::filesystem::remove(File());
		std::filesystem::create_symlink(dangling ? "elsewhere/new.orv" : target.string(), File());
		UnflushedDisk disk;
		SaveStore store(disk, File());
		if(!dangling) {
			ASSERT_EQ(store.Write(State(1)), "");
		}
		ASSERT_EQ(store.Write(State(2)), "") << "dangling " << dangling;

		EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(File()))) << "dangling " << dangling;
		EXPECT_EQ(LoadedGold(), 2);
		std::string reason;
		auto held = disk.Read(target, reason);
		ASSERT_TRUE(held) << reason;
		EXPECT_EQ(*held, State(2));
		// The backup, like the temporary file, is made beside the real save.
		auto backup = target;
		backup += ".bak";
		EXPECT_EQ(std::filesystem::exists(backup), !dangling);
		EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.orv.bak"));
		EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.orv.tmp"));
	}

	// A target that no longer reads is set aside beside itself and the
	// backup serves; resetting deletes the save, not the link.
	{
		std::ofstream broken(elsewhere / "kept.orv", std::ios::binary | std::ios::trunc);
		broken << "not a save";
	}
	UnflushedDisk disk;
	SaveStore store(disk, File());
	auto loaded = store.Load({});
	ASSERT_TRUE(loaded.data);
	EXPECT_TRUE(loaded.fromBackup);
	EXPECT_TRUE(std::filesystem::exists(elsewhere / "kept.orv.unreadable"));
	EXPECT_EQ(store.Reset(), "");
	EXPECT_FALSE(store.Exists());
	EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(File())));
}

TEST_F(SaveStoreTest, AReadOnlyFolderKeepsTheOldSave)
{
	if(::geteuid() == 0)
		GTEST_SKIP() << "root writes into read-only folders";
	Restart();
	std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
	SystemSaveDisk disk;
	EXPECT_NE(SaveStore(disk, File()).Write(State(2)), "");
	EXPECT_EQ(LoadedGold(), 1);
}
