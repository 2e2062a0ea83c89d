#include "scenes/GameContent.h"
#include "scenes/ScreenChecks.h"

#include "scenes/AudioEntries.h"
#include "scenes/EventCatalogue.h"
#include "scenes/FontCharacters.h"
#include "scenes/HappeningCatalogue.h"
#include "scenes/KingdomBannerBuilder.h"
#include "ui/HistoryPanel.h"
#include "scenes/RealmLoader.h"
#include "save/SaveNotice.h"
#include "ui/Questions.h"

#include "platform/mixer/synth/SoundRecipe.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"
#include "platform/render/PictureSize.h"

#include <algorithm>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using platform::DesignNode;

fs::path GameContent::AssetsBeside(const fs::path &contentFolder)
{
	fs::path content = contentFolder;
	if(!content.has_filename())
		content = content.parent_path();
	return content.parent_path() / "assets";
}

const UiLayout &GameContent::Layout(const std::string &file) const
{
	static const UiLayout none;
	auto found = layouts.find(file);
	return found != layouts.end() ? found->second : none;
}

GameContent GameContent::Load(const fs::path &contentFolder, const fs::path &assetsFolder)
{
	GameContent content;
	content.folder = contentFolder;
	auto &report = content.report;
	platform::DesignReferences names;
	std::set<fs::path> read;

	// Phase one: each file into its design.
	auto each = [&](const std::string &name, const std::function<void(const DesignNode &)> &parse) {
		read.insert(fs::weakly_canonical(contentFolder / name));
		if(auto root = DesignNode::Load(contentFolder / name, name, report))
			parse(*root);
	};
	each("game-scene.json", [&](const DesignNode &file) { content.scene.Read(file, names); });
	each("warfare/troops.json", [&](const DesignNode &file) { content.troops.Read(file, names); });
	each("warfare/battle-window.json", [&](const DesignNode &file) { content.battleWindow.Read(file, names); });
	each("ui/sections.json", [&](const DesignNode &file) { content.sections.Read(file, names); });
	each("ui/send-troops.json", [&](const DesignNode &file) { content.sendTroops.Read(file, names); });
	each("ui/top-bar.json", [&](const DesignNode &file) { content.topBar = UiLayout::Read(file, names); });
	each("ui/property-window.json", [&](const DesignNode &file) { content.propertyWindow = UiLayout::Read(file, names); });
	each("ui/texts.json", [&](const DesignNode &file) { content.texts.Read(file); });
	each(TutorialDesign::File, [&](const DesignNode &file) { content.tutorial.Read(file, names); });
	each(PauseMenuDesign::File, [&](const DesignNode &file) { content.pauseMenu.Read(file, names); });
	each(EventCatalogue::File, [&](const DesignNode &file) { content.events = EventCatalogue::Read(file); });
	each(HappeningCatalogue::File, [&](const DesignNode &file) {
		content.happenings = HappeningCatalogue::Read(file, content.events);
	});
	each("audio/audio-player.json", [&](const DesignNode &file) { content.audios = AudioEntries::Read(file, names); });
	each("audio/project.json", [&](const DesignNode &file) {
		content.audioProject = platform::AudioProject::Read(file, contentFolder / "audio");
	});
	{
		// Texts before the check of text keys; the catalogue reports a key
		// that two files define.
		platform::DesignReport textsReport;
		auto texts = TextCatalog::Load(contentFolder / "texts", "texts", textsReport);
		report.Append(textsReport);
		std::error_code error;
		for(const auto &item : fs::directory_iterator(contentFolder / "texts", error))
			read.insert(fs::weakly_canonical(item.path()));
		for(const auto &[key, entry] : texts.Entries()) {
			if(content.texts.Entries().contains(key))
				report.Add("texts", key, "the text is also defined in ui/texts.json; this one is kept");
			content.texts.Add(key, entry);
		}
	}
	{
		content.history = HistoryMoments::Load(contentFolder, report);
		std::error_code error;
		for(const auto &item : fs::directory_iterator(contentFolder / "history", error))
			read.insert(fs::weakly_canonical(item.path()));
	}
	// Every other file of ui/ is a screen's layout.
	{
		std::error_code error;
		std::vector<fs::path> layouts;
		for(const auto &item : fs::directory_iterator(contentFolder / "ui", error))
			if(item.path().extension() == ".json" && !read.contains(fs::weakly_canonical(item.path())))
				layouts.push_back(item.path());
		std::sort(layouts.begin(), layouts.end());
		for(const auto &file : layouts) {
			auto name = file.filename().string();
			each("ui/" + name, [&](const DesignNode &root) { content.layouts[name] = UiLayout::Read(root, names); });
		}
	}
	RealmLoader::Result realm;
	RealmLoader::Parse(contentFolder / "map", realm);
	std::error_code error;
	for(const auto &item : fs::directory_iterator(contentFolder / "map", error))
		read.insert(fs::weakly_canonical(item.path()));

	// Read by the content's check and the web build (FontCharacters).
	read.insert(fs::weakly_canonical(contentFolder / FontCharacters::File));
	// Every design file has a reader; one that nobody reads is a mistake.
	for(const auto &item : fs::recursive_directory_iterator(contentFolder, error))
		if(item.path().extension() == ".json" && !read.contains(fs::weakly_canonical(item.path())))
			report.Add(fs::relative(item.path(), contentFolder).generic_string(), "",
				"no part of the game reads this file");

	// Phase two: the names, against everything loaded.
	RealmLoader::Resolve(realm);
	report.Append(realm.report);
	content.realm = std::move(realm.design);
	for(const auto *references : {&names, &realm.names})
		for(const auto &reference : references->All()) {
			if(reference.kind != "picture")
				continue;
			if(!fs::is_regular_file(assetsFolder / reference.name))
				report.Add(reference.file, reference.path, "the picture '" + reference.name + "' is not in assets/");
			else if(auto oversize = platform::PictureSize::Oversize(assetsFolder / reference.name))
				report.Add(reference.file, reference.path, "the picture '" + reference.name + "' " + *oversize);
		}
	// The notice's messages are named by the code, not by its layout.
	for(const auto &message : SaveNotice::Messages)
		names.Add("text", message.key, "ui/save-notice.json", "");
	for(const auto &question : Questions::All)
		for(const char *key : {question.title, question.message, question.confirm})
			names.Add("text", key, "ui/confirmation.json", "");
	for(const auto &key : KingdomBannerBuilder::TextKeys())
		names.Add("text", key, std::string("ui/") + KingdomBannerBuilder::File, "");
	names.Add("text", HistoryPanel::DateCaptionKey, "ui/date-row.json", "");
	for(const char *key : {"events.dayLeft", "events.daysLeft"})
		names.Add("text", key, "ui/event-row.json", "");
	for(const char *key : {"happening.outcome", "happening.day", "happening.days", "happening.intensity.light",
			"happening.intensity.medium", "happening.intensity.heavy"})
		names.Add("text", key, "ui/happening-answer.json", "");
	names.Check("text", [&](const std::string &key) { return content.texts.Entries().contains(key); },
		[](const std::string &key) { return "there is no text '" + key + "' in texts/ or ui/texts.json"; }, report);
	names.Check("audio event", [&](const std::string &path) { return content.audioProject.FindEvent(path) != nullptr; },
		[](const std::string &path) { return "there is no audio event '" + path + "' in audio/project.json"; }, report);
	// Each recipe once, through the same reader the synthesiser uses; named
	// by its place beside content/ (assets/sounds/arrow.json).
	std::set<std::string> recipes;
	for(std::size_t i = 0; i < content.audioProject.Events().size(); ++i) {
		const auto &event = content.audioProject.Events()[i];
		for(const auto &sound : event.sounds) {
			fs::path recipe = content.audioProject.RecipeFile(sound);
			if(!fs::is_regular_file(recipe))
				report.Add("audio/project.json", "events (" + event.path + ")",
					"the sound '" + sound + "' has no recipe " + recipe.filename().string() + " in the sounds folder");
			else if(recipes.insert(sound).second)
				platform::SoundRecipe::Load(recipe,
					fs::weakly_canonical(recipe).lexically_relative(fs::weakly_canonical(assetsFolder).parent_path())
						.generic_string(), report);
		}
	}
	content.tutorial.CheckSections(content.sections.sections.size(), report);
	CheckScreens(content, report);
	return content;
}
