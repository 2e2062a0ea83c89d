#include "scenes/AudioEntries.h"

#include "platform/Log.h"

#include <set>

using platform::DesignNode;

std::vector<AudioPlayer::Audio> AudioEntries::Read(const DesignNode &file, platform::DesignReferences &names)
{
	std::vector<AudioPlayer::Audio> read;
	std::set<std::string> seen;
	file.Require({"audios"});
	for(const DesignNode &part : file) {
		if(part.Key() != "audios") {
			part.ReportUnknown();
			continue;
		}
		if(!part.ExpectList())
			continue;
		for(const DesignNode &entry : part) {
			if(!entry.ExpectObject())
				continue;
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
			if(audio.name.empty())
				continue;
			// Play finds the first entry of a name; a second could never sound.
			if(!seen.insert(audio.name).second) {
				entry.Report("a second entry named \"" + audio.name + "\"; left out");
				continue;
			}
			read.push_back(std::move(audio));
		}
	}
	return read;
}

std::vector<AudioPlayer::Audio> AudioEntries::Load(const std::filesystem::path &file)
{
	platform::DesignReport report;
	platform::DesignReferences names;
	std::vector<AudioPlayer::Audio> read;
	if(auto root = DesignNode::Load(file, file.filename().string(), report))
		read = Read(*root, names);
	else
		platform::Log::Error("The audio entries " + file.string() + " cannot be read; the game plays no sound.");
	report.Log("");
	return read;
}
