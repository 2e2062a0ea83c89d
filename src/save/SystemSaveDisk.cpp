#include "save/SystemSaveDisk.h"

#include "platform/Files.h"
#include "platform/web/WebPage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Call it straight after the failing call, since a later one may overwrite errno.
std::string Failed(const char *step, const std::filesystem::path &path)
{
	return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

std::string Failed(const char *step)
{
	return std::string(step) + ": " + std::strerror(errno);
}

} // namespace

// A temporary file left by a crash is emptied and used again. On failure the handle is negative
// and there is nothing to close.
std::string SystemSaveDisk::Create(const std::filesystem::path &path, int &handle)
{
	// O_NOFOLLOW: a link planted where the temporary file goes must not
	// send the save's bytes to another file.
	handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
	return handle < 0 ? Failed("cannot create", path) : std::string();
}

std::string SystemSaveDisk::Write(int handle, std::string_view bytes)
{
	// One call may take only part of the bytes: if 60 of 100 are written, the next pass starts at
	// the 61st. An interrupted call wrote nothing and is simply repeated.
	while(!bytes.empty()) {
		ssize_t written = ::write(handle, bytes.data(), bytes.size());
		if(written < 0) {
			if(errno == EINTR)
				continue;
			return Failed("cannot write");
		}
		bytes.remove_prefix(static_cast<std::size_t>(written));
	}
	return {};
}

std::string SystemSaveDisk::Sync(int handle)
{
	return ::fsync(handle) != 0 ? Failed("cannot flush to the disk") : std::string();
}

std::string SystemSaveDisk::Close(int handle)
{
	return ::close(handle) != 0 ? Failed("cannot close") : std::string();
}

std::string SystemSaveDisk::Rename(const std::filesystem::path &from, const std::filesystem::path &to)
{
	// POSIX rename replaces an existing target in one step, so the name never stands for a
	// half-written file.
	if(::rename(from.c_str(), to.c_str()) == 0)
		return {};
	return "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
}

std::string SystemSaveDisk::SyncFolder(const std::filesystem::path &folder)
{
	// The save's last step: in a browser the folder lasts only once handed on.
	platform::WebPage::Persist();
	// A rename changes the folder's entries, which flushing the file itself does not cover, so the
	// folder is flushed too.
	int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if(handle < 0)
		return Failed("cannot open the folder", folder);
	std::string problem = ::fsync(handle) != 0 ? Failed("cannot flush the folder", folder) : std::string();
	::close(handle);
	return problem;
}

std::string SystemSaveDisk::Remove(const std::filesystem::path &path)
{
	// A file that is already gone counts as deleted, so callers need not look first.
	return ::unlink(path.c_str()) != 0 && errno != ENOENT ? Failed("cannot delete", path) : std::string();
}

std::optional<std::string> SystemSaveDisk::Read(const std::filesystem::path &path, std::string &reason)
{
	int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if(handle < 0) {
		reason = Failed("cannot open", path);
		return std::nullopt;
	}
	// Refused by its size before a byte is read: no save comes near the cap,
	// and reading a quarter of a gigabyte first would stall the start. The
	// read below keeps its own count for a file that grows meanwhile.
	struct stat info {};
	if(::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > MaxFileSize) {
		reason = path.string() + " is " + std::to_string(info.st_size) + " bytes, larger than any save";
		::close(handle);
		return std::nullopt;
	}
	std::string contents;
	char buffer[1 << 16];
	for(;;) {
		ssize_t got = ::read(handle, buffer, sizeof buffer);
		if(got < 0 && errno == EINTR)
			continue;
		if(got < 0) {
			reason = Failed("cannot read", path);
			::close(handle);
			return std::nullopt;
		}
		if(got == 0)
			break;
		contents.append(buffer, static_cast<std::size_t>(got));
		if(contents.size() > MaxFileSize) {
			reason = path.string() + " is larger than any save";
			::close(handle);
			return std::nullopt;
		}
	}
	::close(handle);
	return contents;
}

SaveDisk::Kind SystemSaveDisk::KindOf(const std::filesystem::path &path)
{
	struct stat info {};
	// stat follows links, so a link to a plain file is a File and a dangling one is Missing. Other
	// errors, such as a folder that may not be searched, give Other, so they are not taken for an
	// absent save.
	if(::stat(path.c_str(), &info) != 0)
		return errno == ENOENT ? Kind::Missing : Kind::Other;
	return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

std::optional<std::filesystem::path> SystemSaveDisk::EndOfLinks(const std::filesystem::path &path)
{
	return platform::Files::EndOfLinks(path);
}
