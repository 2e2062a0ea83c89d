/*
 * Reads, writes and deletes whole files by plain name inside one data folder. The methods that
 * take a name turn it into a path through PathOf first, and Read and Write then pass that path to
 * the static ReadRegular and WriteAtomically, which accept any path. Reading checks the kind and
 * size of a file before and after opening it; writing resolves links, fills a temporary file and
 * renames it into place. ReadRegular hands problems back in its result, while the other operations
 * log theirs. The only state is the folder, so calls need no particular order.
 */
#include "platform/Files.h"

#include "platform/Log.h"
#include "platform/web/WebPage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

std::string KindOf(mode_t mode)
{
	if(S_ISDIR(mode))
		return "a folder";
	if(S_ISFIFO(mode))
		return "a FIFO";
	if(S_ISCHR(mode))
		return "a character device";
	if(S_ISBLK(mode))
		return "a block device";
	if(S_ISSOCK(mode))
		return "a socket";
	return "not a file";
}

std::string Reason(int error)
{
	return std::strerror(error);
}

std::string Size(std::uint64_t bytes)
{
	// Units change only from ten upwards because the shift rounds down: 10485760 bytes give "10
	// MB", one byte less gives "10239 KB". The part cut off is thus always under a tenth.
	if(bytes >= 10 << 20)
		return std::to_string(bytes >> 20) + " MB";
	if(bytes >= 10 << 10)
		return std::to_string(bytes >> 10) + " KB";
	return std::to_string(bytes) + " bytes";
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
	explicit Descriptor(int fd) : fd(fd) {}
	~Descriptor()
	{
		if(fd >= 0)
			::close(fd);
	}
	Descriptor(const Descriptor &) = delete;
	Descriptor &operator=(const Descriptor &) = delete;

	int Get() const { return fd; }
	// Closes now, so that a failure to close (a full disk, found late) is seen.
	bool Close()
	{
		// The member is cleared before closing, so the destructor cannot close the same number
		// again after the system has given it to another file.
		int closing = fd;
		fd = -1;
		return ::close(closing) == 0;
	}

private:
	int fd;
};

// One write may take only part of the bytes, so the part taken is dropped and the rest offered
// again: if 4 of 10 go out, the next call gets 6. A signal's interruption is retried; a result of
// 0 counts as failure, or the loop could spin for ever.
bool WriteAll(int fd, std::string_view bytes)
{
	while(!bytes.empty()) {
		ssize_t written = ::write(fd, bytes.data(), bytes.size());
		if(written < 0 && errno == EINTR)
			continue;
		if(written <= 0)
			return false;
		bytes.remove_prefix(static_cast<std::size_t>(written));
	}
	return true;
}

// A rename changes the folder, not the file, so the folder needs its own flush to survive a power
// cut. A bare relative name has an empty parent path, which stands for the current folder here.
bool SyncFolder(const std::filesystem::path &folder)
{
	Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
	return directory.Get() >= 0 && ::fsync(directory.Get()) == 0;
}

} // namespace

Files::Files(std::filesystem::path dataFolder)
	: folder(std::move(dataFolder))
{
}

std::optional<std::filesystem::path> Files::PathOf(std::string_view name) const
{
	// With both separators refused, ".." can only climb when it is the whole name, so comparing
	// whole names is enough; "a..b" passes.
	if(name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos
			|| name.find('\\') != std::string_view::npos) {
		Log::Error("Refused file name outside the data folder: " + std::string(name));
		return std::nullopt;
	}
	return folder / std::string(name);
}

bool Files::Exists(std::string_view name) const
{
	auto path = PathOf(name);
	std::error_code error;
	// The error code overload answers false instead of throwing. Links are followed, so a link to
	// a regular file counts as existing.
	return path && std::filesystem::is_regular_file(*path, error);
}

bool Files::Delete(std::string_view name) const
{
	auto path = PathOf(name);
	if(!path)
		return false;
	std::error_code error;
	// A missing file makes remove return false without setting an error, so the method still
	// returns true but has nothing to persist. A link is itself removed and its target stays,
	// unlike in Write, which goes through links.
	if(std::filesystem::remove(*path, error))
		WebPage::Persist();
	if(error)
		Log::Error("Could not delete " + path->string() + ": " + error.message());
	return !error;
}

bool Files::Write(std::string_view name, std::string_view bytes) const
{
	auto path = PathOf(name);
	return path && WriteAtomically(*path, bytes);
}

std::optional<std::string> Files::Read(std::string_view name, std::size_t maxBytes) const
{
	auto path = PathOf(name);
	if(!path)
		return std::nullopt;
	Reading reading = ReadRegular(*path, maxBytes);
	if(reading.outcome == Reading::Outcome::Read)
		return std::move(reading.bytes);
	if(reading.outcome != Reading::Outcome::Missing)
		Log::Error(path->string() + " " + reading.problem + "; it is not read.");
	return std::nullopt;
}

// The result starts as Missing, so returning it untouched reports a missing file; a link whose
// target is gone ends there too. The other failures go through `fail`, which fills in the outcome
// and the words for the log.
Files::Reading Files::ReadRegular(const std::filesystem::path &path, std::size_t maxBytes)
{
	Reading reading;
	auto fail = [&](Reading::Outcome outcome, std::string problem) {
		reading.outcome = outcome;
		reading.problem = std::move(problem);
		return reading;
	};
	// Looked at before it is opened: opening a device or a FIFO may block
	// or act on the device.
	struct stat info {};
	if(::stat(path.c_str(), &info) != 0)
		return errno == ENOENT ? reading : fail(Reading::Outcome::Failed, "cannot be read (" + Reason(errno) + ")");
	if(!S_ISREG(info.st_mode))
		return fail(Reading::Outcome::NotRegular, "is " + KindOf(info.st_mode) + ", not a regular file");
	auto tooLarge = [&](std::uint64_t size) {
		return fail(Reading::Outcome::TooLarge, "is " + Size(size) + ", more than the " + Size(maxBytes) + " it may be");
	};
	if(static_cast<std::uint64_t>(info.st_size) > maxBytes)
		return tooLarge(static_cast<std::uint64_t>(info.st_size));

	// Swapped for something else since? O_NONBLOCK keeps a FIFO from blocking the open.
	Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
	if(file.Get() < 0)
		return errno == ENOENT ? reading : fail(Reading::Outcome::Failed, "cannot be read (" + Reason(errno) + ")");
	// Asks the open descriptor, not the path, so what is checked is the very file that will be
	// read.
	if(::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
		return fail(Reading::Outcome::NotRegular, "is " + KindOf(info.st_mode) + ", not a regular file");

	auto wanted = std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), maxBytes);
	// The spare byte lets the end be seen without growing the buffer: a file of 100 bytes gets
	// 101, the first read fills 100 and the next returns 0.
	std::string bytes(static_cast<std::size_t>(wanted) + 1, '\0');
	std::size_t filled = 0;
	for(;;) {
		// Must come before the read, since reading into no room returns 0 and would pass for the
		// end of the file. With a limit of 100 and a measured size of 10, the buffer goes 11, 22,
		// 44, 88, 101; once 101 bytes are filled the file is refused.
		if(filled == bytes.size()) {
			// Grown since it was measured: read on only up to the limit.
			if(bytes.size() > maxBytes)
				return tooLarge(filled);
			bytes.resize(std::min<std::size_t>(bytes.size() * 2, maxBytes + 1));
		}
		ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
		if(got < 0 && errno == EINTR)
			continue;
		if(got < 0)
			return fail(Reading::Outcome::Failed, "cannot be read (" + Reason(errno) + ")");
		if(got == 0)
			break;
		filled += static_cast<std::size_t>(got);
	}
	bytes.resize(filled);
	reading.outcome = Reading::Outcome::Read;
	reading.bytes = std::move(bytes);
	return reading;
}

// Follows one link at a time, because the last target may not exist yet. The hop limit ends loops;
// it also refuses a chain of 40 links or more.
std::optional<std::filesystem::path> Files::EndOfLinks(std::filesystem::path path)
{
	for(int hop = 0; hop < 40; ++hop) {
		std::error_code error;
		if(!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
			return path;
		auto target = std::filesystem::read_symlink(path, error);
		if(error)
			return std::nullopt;
		// A relative target counts from the link's own folder: /data/a pointing to "b" becomes
		// /data/b.
		path = target.is_absolute() ? target : (path.parent_path() / target).lexically_normal();
	}
	return std::nullopt;
}

bool Files::WriteAtomically(const std::filesystem::path &path, std::string_view bytes)
{
	// Through every link: a link to a device (/dev/stdout) is a device.
	struct stat info {};
	bool exists = ::stat(path.c_str(), &info) == 0;
	if(exists && !S_ISREG(info.st_mode)) {
		Log::Error("Refused to write " + path.string() + ": it is " + KindOf(info.st_mode)
			+ ", not a regular file; it was left as it is.");
		return false;
	}
	auto target = EndOfLinks(path);
	if(!target) {
		Log::Error("Could not write " + path.string() + ": its links do not end in a file.");
		return false;
	}
	// Beside the real target, because a rename cannot cross file systems.
	auto temporary = *target;
	temporary += ".tmp";

	// A temporary file left by a crash is only ever ours to replace.
	std::error_code ignored;
	// The status is taken without following links, so a link or folder under the temporary name is
	// left alone, and O_EXCL then makes the open fail.
	if(std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored)))
		std::filesystem::remove(temporary, ignored);
	Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
	if(out.Get() < 0) {
		Log::Error("Could not write " + temporary.string() + ": " + Reason(errno) + "; " + path.string()
			+ " was left as it was.");
		return false;
	}
	// Logs first, since closing and removing may overwrite errno.
	auto failed = [&](const std::string &what) {
		Log::Error("Could not " + what + " " + temporary.string() + ": " + Reason(errno) + "; " + path.string()
			+ " was left as it was.");
		out.Close();
		std::filesystem::remove(temporary, ignored);
		return false;
	};
	// The file keeps who may read it (a settings file made private stays private).
	if(exists)
		::fchmod(out.Get(), info.st_mode & 07777);
	// The mode is copied while the temporary file is still empty; 0100600 masked with 07777 gives
	// 0600, dropping the file type.
	if(!WriteAll(out.Get(), bytes))
		return failed("write");
	// Flushed before the rename, or a crash could leave the target's name on contents that never
	// reached the disk.
	if(::fsync(out.Get()) != 0)
		return failed("flush to the disk");
	if(!out.Close())
		return failed("close");

	std::error_code error;
	std::filesystem::rename(temporary, *target, error);
	if(error) {
		Log::Error("Could not replace " + target->string() + ": " + error.message() + "; it was left as it was.");
		std::filesystem::remove(temporary, ignored);
		return false;
	}
	// Only a warning: the new contents are already in place, so the write still counts as done.
	if(!SyncFolder(target->parent_path()))
		Log::Warning(target->string() + " was written, but its folder could not be flushed to the disk ("
			+ Reason(errno) + "); a power cut now could still lose it.");
	WebPage::Persist();
	return true;
}

} // namespace platform
