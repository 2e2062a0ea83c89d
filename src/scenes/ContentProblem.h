#pragma once

#include <string>

// One fault found in the design data: which file, which object in it, and why.
struct ContentProblem {
	std::string file;
	std::string object;
	std::string reason;

	std::string Describe() const { return file + ": " + object + ": " + reason; }
};
