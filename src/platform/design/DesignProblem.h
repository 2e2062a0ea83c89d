#pragma once

#include <string>

namespace platform {

// One fault found in a design file: the file, the key path inside it
// (`arrows[2].numberColor`, empty for the file as a whole) and why.
// An unreadable file (missing, not JSON, not an object) is the one fault
// that the game cannot fall back from.
struct DesignProblem {
	std::string file;
	std::string path;
	std::string reason;
	bool unreadable = false;

	std::string Describe() const { return file + (path.empty() ? "" : ": " + path) + ": " + reason; }
	friend bool operator==(const DesignProblem &, const DesignProblem &) = default;
};

} // namespace platform
