#pragma once

#include "scenes/RealmLoader.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct GameContent;

// Where the files of one load go: the content, the names they use for the
// second phase, and the realm, whose names are checked against its own.
struct ContentReading {
	GameContent &content;
	platform::DesignReferences &names;
	RealmLoader::Result &realm;
	// The content folder, for the files that name others beside them.
	std::filesystem::path folder;
};

// What a design file of content/ may hold, as its root's "holds" says, and
// how it is taken into the game's content. The content is loaded by walking
// every file and handing each to its kind, in the order the kinds are listed
// (the happenings name the events, so the events come first), whatever the
// file is called and wherever it stands.
struct ContentKind {
	// What the file's root holds: "holds": "troops".
	const char *name;
	// Where a new content folder puts it; a kind the game needs is reported
	// missing there when no file holds it. Empty: the game goes without.
	const char *usualFile;
	// Whether several files may hold it (the texts, the screens' layouts).
	bool many;
	// Reads one file of this kind (named by its path under content/); none
	// for a file that another reads (the kingdoms and lines the realm lists).
	std::function<void(const platform::DesignNode &root, const std::string &file, ContentReading &)> read;

	static const std::vector<ContentKind> &All();
	// The kind named `name`; none when there is no such kind.
	static const ContentKind *Find(const std::string &name);
};
