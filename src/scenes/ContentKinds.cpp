#include "scenes/ContentKinds.h"

#include "scenes/AudioEntries.h"
#include "scenes/EventCatalogue.h"
#include "scenes/GameContent.h"
#include "scenes/HappeningCatalogue.h"

#include <algorithm>

using platform::DesignNode;

namespace {

// A kind read by the design it fills, which takes the file and the names.
template <class Design>
ContentKind Designed(const char *name, const char *usualFile, Design GameContent::*design)
{
	return {name, usualFile, false, [design](const DesignNode &root, const std::string &, ContentReading &reading) {
		(reading.content.*design).Read(root, reading.names);
	}};
}

ContentKind Layout(const char *name, const char *usualFile, UiLayout GameContent::*layout)
{
	return {name, usualFile, false, [layout](const DesignNode &root, const std::string &, ContentReading &reading) {
		reading.content.*layout = UiLayout::Read(root, reading.names);
	}};
}

} // namespace

const std::vector<ContentKind> &ContentKind::All()
{
	static const std::vector<ContentKind> kinds = {
		Designed("game scene", "game-scene.json", &GameContent::scene),
		Designed("troops", "warfare/troops.json", &GameContent::troops),
		Designed("battle window", "warfare/battle-window.json", &GameContent::battleWindow),
		Designed("sections", "ui/sections.json", &GameContent::sections),
		Designed("send troops", "ui/send-troops.json", &GameContent::sendTroops),
		Layout("top bar", "ui/top-bar.json", &GameContent::topBar),
		Layout("property window", "ui/property-window.json", &GameContent::propertyWindow),
		Designed("tutorial", TutorialDesign::File, &GameContent::tutorial),
		Designed("pause menu", PauseMenuDesign::File, &GameContent::pauseMenu),
		// Each file adds its texts; a key that two files define is reported.
		{"texts", "ui/texts.json", true, [](const DesignNode &root, const std::string &, ContentReading &reading) {
			reading.content.texts.Read(root);
		}},
		{"events", EventCatalogue::File, false, [](const DesignNode &root, const std::string &, ContentReading &reading) {
			reading.content.events = EventCatalogue::Read(root);
		}},
		{"happenings", HappeningCatalogue::File, false,
			[](const DesignNode &root, const std::string &, ContentReading &reading) {
				reading.content.happenings = HappeningCatalogue::Read(root, reading.content.events);
			}},
		{"audio", "audio/audio-player.json", false, [](const DesignNode &root, const std::string &, ContentReading &reading) {
			reading.content.audios = AudioEntries::Read(root, reading.names);
		}},
		// The project names its sounds' recipes by the folder it stands in.
		{"audio project", "audio/project.json", false,
			[](const DesignNode &root, const std::string &file, ContentReading &reading) {
				reading.content.audioProject =
					platform::AudioProject::Read(root, (reading.folder / file).parent_path());
			}},
		{"history", "history/moments.json", false, [](const DesignNode &root, const std::string &, ContentReading &reading) {
			reading.content.history = HistoryMoments::Read(root);
		}},
		// Every screen's layout, by its file's name.
		{"layout", "", true, [](const DesignNode &root, const std::string &file, ContentReading &reading) {
			reading.content.layouts[std::filesystem::path(file).filename().string()] = UiLayout::Read(root, reading.names);
		}},
		// The realm lists its kingdoms' and its lines' files, which stand beside it.
		{"realm", "map/realm.json", false, [](const DesignNode &root, const std::string &file, ContentReading &reading) {
			RealmLoader::Parse(root, (reading.folder / file).parent_path(), reading.realm);
		}},
		{"kingdom", "", true, nullptr},
		{"lines", "", true, nullptr},
		// Read by the content's check and the web build (FontCharacters).
		{"characters", "", false, nullptr},
	};
	return kinds;
}

const ContentKind *ContentKind::Find(const std::string &name)
{
	const auto &kinds = All();
	auto found = std::find_if(kinds.begin(), kinds.end(), [&name](const ContentKind &kind) { return name == kind.name; });
	return found != kinds.end() ? &*found : nullptr;
}
