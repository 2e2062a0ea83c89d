#pragma once

#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// The game's log: plain, warning and error lines, written through spdlog to the
// console, from any thread. Tests read what was written through a LogCapture.
class Log {
public:
	enum class Level { Plain, Warning, Error };

	static void Plain(std::string_view line);
	static void Warning(std::string_view line);
	static void Error(std::string_view line);

	// From now on every line goes to this file too, besides standard error,
	// so that a player can send it with a report. The file of the run before
	// is kept beside it as <name>.1.log; older ones go. False, with a
	// warning, when the file cannot be written (the run goes on), and in a
	// web page, whose data folder is the browser's storage.
	static bool AlsoToFile(const std::filesystem::path &file);
	// Lines go to standard error alone again (tests).
	static void StopFile();

	// A number as a person writes it: 8, 0.25, 1e+30 (not 8.000000); a
	// float as short as it reads back, so 0.1f is 0.1.
	template <class T>
	static std::string Number(T value)
	{
		static_assert(std::is_arithmetic_v<T>);
		char text[64];
		auto written = std::to_chars(text, text + sizeof text, value);
		return std::string(text, written.ptr);
	}

private:
	// Gives the line to the newest LogCapture, under a lock.
	static void Capture(Level level, std::string_view line);
};

// While alive, keeps a copy of every line written to the log, so a test can
// check the exact text a rule must write.
class LogCapture {
public:
	struct Line {
		Log::Level level;
		std::string text;
	};

	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	const std::vector<Line> &Lines() const;
	// How many lines of the given level read exactly `text`.
	int Count(Log::Level level, std::string_view text) const;
	bool Contains(std::string_view fragment) const;
	void Clear();

private:
	friend class Log;
	std::vector<Line> lines;
};

} // namespace platform
