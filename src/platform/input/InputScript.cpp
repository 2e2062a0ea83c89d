/*
 * Turns a text script into timed pointer and key events and hands them out as the run reaches
 * their frame or time. Loading passes the file's bytes to the parser, which takes one line at a
 * time and either stores entries or records a problem and moves on. An entry carries a frame or a
 * number of seconds, not both, and a done mark. Handing an event out sets that mark, so a parsed
 * script plays once.
 */
#include "platform/input/InputScript.h"

#include "platform/Files.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

// A finite number: "nan" and "inf" would reach the camera and the clock.
bool ParseFloat(const std::string &word, float &value)
{
	auto end = word.data() + word.size();
	auto [stop, error] = std::from_chars(word.data(), end, value);
	// The number must use up the whole word: `12px` fails although its first two characters parse.
	return error == std::errc() && stop == end && std::isfinite(value);
}

template <class Whole>
bool ParseWhole(const std::string &word, Whole &value)
{
	auto end = word.data() + word.size();
	// For an unsigned type a minus sign fails here; for an int it parses, so the finger number
	// needs its own check for negatives.
	auto [stop, error] = std::from_chars(word.data(), end, value);
	return error == std::errc() && stop == end;
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName)
{
	InputScript script;
	std::istringstream lines{std::string(text)};
	std::string line;
	int lineNumber = 0;
	while(std::getline(lines, line)) {
		++lineNumber;
		// Cut before splitting, so a line holding only a comment has no words and is skipped, yet
		// still counts in the line number.
		if(auto hash = line.find('#'); hash != std::string::npos)
			line.erase(hash);
		std::istringstream words(line);
		std::vector<std::string> parts;
		for(std::string word; words >> word;)
			parts.push_back(word);
		if(parts.empty())
			continue;
		auto bad = [&](const std::string &why) {
			script.problems.push_back(std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + why);
		};

		Entry entry;
		const std::string &when = parts[0];
		float number = 0;
		// The last letter picks the clock: `2.5s` sets seconds to 2.5, `30` sets frame to 30. A
		// lone `s` leaves an empty number and is reported.
		if(!when.empty() && when.back() == 's') {
			if(!ParseFloat(when.substr(0, when.size() - 1), number) || number < 0) {
				bad("'" + when + "' is not a time in seconds");
				continue;
			}
			entry.seconds = number;
		}
		else {
			std::uint64_t frame = 0;
			if(!ParseWhole(when, frame) || frame < 1) {
				bad("'" + when + "' is not a frame number (1 or more) or a time like 1.5s");
				continue;
			}
			entry.frame = frame;
		}
		// Key lines have three words, so they must be handled before the check for four or six.
		if(parts.size() == 3 && parts[1] == "key") {
			entry.pointer.action = ScriptedPointer::Action::Key;
			if(parts[2] == "escape")
				entry.pointer.key = ScriptedPointer::Key::Escape;
			else if(parts[2] == "back")
				entry.pointer.key = ScriptedPointer::Key::PhoneBack;
			else {
				bad("unknown key '" + parts[2] + "' (escape or back)");
				continue;
			}
			script.entries.push_back(entry);
			continue;
		}
		if(parts.size() != 4 && parts.size() != 6) {
			bad("expected: when action x y [finger N], or when key escape|back");
			continue;
		}
		const std::string &action = parts[1];
		bool tap = action == "tap";
		if(action == "down" || tap)
			entry.pointer.action = ScriptedPointer::Action::Down;
		else if(action == "move")
			entry.pointer.action = ScriptedPointer::Action::Move;
		else if(action == "up")
			entry.pointer.action = ScriptedPointer::Action::Up;
		else {
			bad("unknown action '" + action + "' (down, move, up or tap)");
			continue;
		}
		if(!ParseFloat(parts[2], entry.pointer.position.x) || !ParseFloat(parts[3], entry.pointer.position.y)) {
			bad("the position '" + parts[2] + " " + parts[3] + "' is not two finite numbers");
			continue;
		}
		if(parts.size() == 6) {
			int finger = 0;
			if(parts[4] != "finger" || !ParseWhole(parts[5], finger) || finger < 0) {
				bad("expected 'finger N' after the position");
				continue;
			}
			entry.pointer.device = ScriptedPointer::Device::Finger;
			entry.pointer.id = finger;
		}
		script.entries.push_back(entry);
		if(tap) {
			// Up one frame (or one 60th of a second) later, on the same spot.
			entry.pointer.action = ScriptedPointer::Action::Up;
			// The stored press is a copy, so changing the entry here leaves it alone: a tap at
			// frame 30 gives a down at 30 and an up at 31.
			if(entry.frame)
				*entry.frame += 1;
			else
				*entry.seconds += 1.0 / 60;
			script.entries.push_back(entry);
		}
	}
	return script;
}

InputScript InputScript::Load(const std::filesystem::path &file)
{
	Files::Reading reading = Files::ReadRegular(file, 4 << 20);
	if(reading.outcome != Files::Reading::Outcome::Read) {
		// The result has no entries, so Finished() is true at once; only Problems() tells it from
		// a script that has played out.
		InputScript script;
		script.problems.push_back("the input script " + file.string() + " "
			+ (reading.problem.empty() ? "is missing" : reading.problem));
		return script;
	}
	return Parse(reading.bytes, file.filename().string());
}

std::vector<ScriptedPointer> InputScript::Due(std::uint64_t frame, double time)
{
	std::vector<ScriptedPointer> due;
	for(auto &entry : entries) {
		if(entry.done)
			continue;
		// Comparing with <= still delivers events whose frame or time was skipped over, and the
		// tiny margin accepts a clock that rounding left just short.
		if((entry.frame && *entry.frame <= frame) || (entry.seconds && *entry.seconds <= time + 1e-9)) {
			entry.done = true;
			due.push_back(entry.pointer);
		}
	}
	return due;
}

bool InputScript::Finished() const
{
	for(const auto &entry : entries)
		if(!entry.done)
			return false;
	return true;
}

} // namespace platform
