#include "platform/Log.h"

#include "platform/web/WebPage.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

// Captures stack: the newest capture receives the lines. Kept here so the
// public header does not expose spdlog.
std::vector<LogCapture *> &Captures()
{
	static std::vector<LogCapture *> captures;
	return captures;
}

spdlog::logger &Logger()
{
	// The lambda runs once, on first use; spdlog refuses to create a second logger under the same
	// name.
	static auto logger = [] {
		auto created = spdlog::stderr_color_mt("fivebanners");
		created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
		return created;
	}();
	return *logger;
}

// The save's worker thread writes lines too: the captures are shared.
std::mutex &CaptureLock()
{
	static std::mutex lock;
	return lock;
}


std::shared_ptr<spdlog::sinks::sink> &FileSink()
{
	static std::shared_ptr<spdlog::sinks::sink> sink;
	return sink;
}

} // namespace

bool Log::AlsoToFile(const std::filesystem::path &file)
{
	if constexpr(WebPage::InPage)
		return false;
	StopFile();
	// Opening turns the last run's file into the one before. A run that
	// writes more than the cap starts a fresh file, so the log never fills
	// the disk.
	constexpr std::size_t cap = 16 << 20;
	try {
		auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), cap, 1, true);
		sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
		Logger().sinks().push_back(sink);
		FileSink() = sink;
	}
	catch(const spdlog::spdlog_ex &error) {
		Warning("The log cannot be written to " + file.string() + ": " + error.what());
		return false;
	}
	// Each line reaches the file at once: the run may end in a crash.
	Logger().flush_on(spdlog::level::trace);
	return true;
}

void Log::StopFile()
{
	auto &sink = FileSink();
	if(!sink)
		return;
	auto &sinks = Logger().sinks();
	sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
	sink->flush();
	sink.reset();
}

void Log::Capture(Level level, std::string_view line)
{
	std::lock_guard hold(CaptureLock());
	if(!Captures().empty())
		Captures().back()->lines.push_back({level, std::string(line)});
}

void Log::Plain(std::string_view line)
{
	Logger().info("{}", line);
	Capture(Level::Plain, line);
}

void Log::Warning(std::string_view line)
{
	Logger().warn("{}", line);
	Capture(Level::Warning, line);
}

void Log::Error(std::string_view line)
{
	Logger().error("{}", line);
	Capture(Level::Error, line);
}

LogCapture::LogCapture()
{
	std::lock_guard hold(CaptureLock());
	Captures().push_back(this);
}

LogCapture::~LogCapture()
{
	std::lock_guard hold(CaptureLock());
	auto &captures = Captures();
	captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

const std::vector<LogCapture::Line> &LogCapture::Lines() const
{
	return lines;
}

int LogCapture::Count(Log::Level level, std::string_view text) const
{
	return static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[&](const Line &line) { return line.level == level && line.text == text; }));
}

// The level is not looked at, unlike in Count, and a part of a line is enough.
bool LogCapture::Contains(std::string_view fragment) const
{
	return std::any_of(lines.begin(), lines.end(),
		[&](const Line &line) { return line.text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear()
{
	lines.clear();
}

} // namespace platform
