#include "platform/Log.h"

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


} // namespace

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
