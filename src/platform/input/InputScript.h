#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One scripted pointer event, at reference-screen coordinates, or a key
// press (Action::Key, no position).
struct ScriptedPointer {
	enum class Action { Down, Move, Up, Key };
	enum class Device { Mouse, Finger };
	// The two keys that mean back: a desktop's Escape and a phone's back key.
	enum class Key { Escape, PhoneBack };

	Action action = Action::Down;
	Device device = Device::Mouse;
	int id = 0; // finger number; the mouse is always 0
	Vector2 position;
	Key key = Key::Escape;

	friend bool operator==(const ScriptedPointer &, const ScriptedPointer &) = default;
};

// Touches and releases at set frames or times, read from a text file, for
// runs that play themselves (end-to-end tests, demos). One event a line:
//
//     # when   action  x    y    [finger N]
//     30       tap     360  640              mouse down at frame 30, up at 31
//     2.5s     down    100  200  finger 1    a finger at 2.5 s of game time
//     40       move    300  200  finger 1
//     41       up      300  200  finger 1
//     3s       key     escape             Escape (or `back`, a phone's back key)
//
// `when` is a frame number (the first frame is 1) or seconds with an `s`.
// Coordinates are reference pixels of the screen (Viewport), y down. Without
// `finger` the event is the mouse's. Bad lines are left out and listed in
// Problems(), each with its file and line, so that a run can refuse a
// script it would not play as written.
class InputScript {
public:
	static InputScript Parse(std::string_view text, std::string_view sourceName);
	// A file that cannot be read (or is not a regular file) is one problem.
	static InputScript Load(const std::filesystem::path &file);

	// The events due by this frame (about to run) or by this game time that
	// were not handed out yet, in the file's order.
	std::vector<ScriptedPointer> Due(std::uint64_t frame, double time);
	bool Finished() const;
	std::size_t Size() const { return entries.size(); }
	const std::vector<std::string> &Problems() const { return problems; }

private:
	struct Entry {
		std::optional<std::uint64_t> frame;
		std::optional<double> seconds;
		ScriptedPointer pointer;
		bool done = false;
	};

	std::vector<Entry> entries;
	std::vector<std::string> problems;
};

} // namespace platform
