#pragma once

#include "scenes/ContentProblem.h"
#include "scenes/RealmDesign.h"

#include <filesystem>
#include <vector>

// Reads the realm from content/map in two phases, as every data file of the
// game is read. Parse reads each file and reports the file, the object and
// what is wrong: unknown keys, wrong kinds of value, values out of bounds,
// missing texts. Resolve then checks the names between objects: neighbours,
// lines and lists naming properties never defined, neighbours that are not
// mutual, a missing or doubled line, a missing marker, a property that
// cannot be reached. Faulty entries are reported and left out, so the game
// builds what is sound and keeps running.
class RealmLoader {
public:
	struct Result {
		RealmDesign design;
		std::vector<ContentProblem> problems;
	};

	static Result Load(const std::filesystem::path &mapFolder);

	static void Parse(const std::filesystem::path &mapFolder, Result &result);
	static void Resolve(Result &result);
};
