/*
 * Sends each line to one shared stderr logger, then copies it into the newest living LogCapture,
 * if there is one. Captures register themselves when built and remove themselves when destroyed,
 * so an outer capture gets nothing while an inner one lives. The copies hold the bare text and its
 * level, without the time that the console pattern adds.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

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

void Write(Log::Level level, std::string_view line, std::vector<LogCapture::Line> *into)
{
	if(into)
		into->push_back({level, std::string(line)});
}

} // namespace

void Log::Plain(std::string_view line)
{
	// The line goes in as an argument, not as the format, so braces in it are printed as they are.
	Logger().info("{}", line);
	if(!Captures().empty())
		Write(Level::Plain, line, &Captures().back()->lines);
}

void Log::Warning(std::string_view line)
{
	Logger().warn("{}", line);
	if(!Captures().empty())
		Write(Level::Warning, line, &Captures().back()->lines);
}

void Log::Error(std::string_view line)
{
	Logger().error("{}", line);
	if(!Captures().empty())
		Write(Level::Error, line, &Captures().back()->lines);
}

LogCapture::LogCapture()
{
	Captures().push_back(this);
}

LogCapture::~LogCapture()
{
	auto &captures = Captures();
	// Removes this capture wherever it stands, so captures need not end in reverse order.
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
