#pragma once

#include "scenes/RealmDesign.h"

#include "platform/design/DesignReferences.h"
#include "platform/design/DesignReport.h"

#include <filesystem>

// Reads the realm from content/map in two phases, as every data file of the
// game is read. Parse reads each file and reports the file, the key path and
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
		platform::DesignReport report;
		// The pictures it names, for the check that they exist.
		platform::DesignReferences names;
	};

	static Result Load(const std::filesystem::path &mapFolder);

	static void Parse(const std::filesystem::path &mapFolder, Result &result);
	// The same from the realm's file already read; the files it lists stand in `mapFolder`.
	static void Parse(const platform::DesignNode &realm, const std::filesystem::path &mapFolder, Result &result);
	static void Resolve(Result &result);
};
