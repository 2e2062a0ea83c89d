/*
 * Turns the "audios" objects of a design file into the audio player's entries, in file order. Load
 * opens the file and logs what was reported along the way; Read does the parsing and leaves out
 * entries it cannot use, so one bad entry does not cost the others.
 */
#include "scenes/AudioEntries.h"

#include "platform/Log.h"

#include <set>

using platform::DesignNode;

std::vector<AudioPlayer::Audio> AudioEntries::Read(const DesignNode &file, platform::DesignReferences &names)
{
	std::vector<AudioPlayer::Audio> read;
	std::set<std::string> seen;
	file.EachObjectIn("audios", [&](const DesignNode &entry) {
		AudioPlayer::Audio audio;
		entry.Require({"name", "eventPath"});
		for(const DesignNode &child : entry) {
			if(child.Key() == "name")
				audio.name = child.Name();
			else if(child.Key() == "eventPath")
				audio.eventPath = names.Name(child, "audio event");
			else
				child.ReportUnknown();
		}
		// An entry without a name is dropped before the duplicate test, so two nameless ones are
		// not reported as repeats.
		if(audio.name.empty())
			return;
		// Play finds the first entry of a name; a second could never sound.
		if(!seen.insert(audio.name).second) {
			entry.Report("a second entry named \"" + audio.name + "\"; left out");
			return;
		}
		read.push_back(std::move(audio));
	});
	return read;
}

std::vector<AudioPlayer::Audio> AudioEntries::Load(const std::filesystem::path &file)
{
	platform::DesignReport report;
	platform::DesignReferences names;
	std::vector<AudioPlayer::Audio> read;
	// Without a root the list stays empty, and the caller gets that instead of an error.
	if(auto root = DesignNode::Load(file, file.filename().string(), report))
		read = Read(*root, names);
	else
		platform::Log::Error("The audio entries " + file.string() + " cannot be read; the game plays no sound.");
	report.Log("");
	return read;
}
