#include "scenes/GameContent.h"
#include "scenes/ScreenChecks.h"

#include "scenes/ContentKinds.h"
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
#include <set>

namespace fs = std::filesystem;
using platform::DesignNode;

namespace {

// Every design file of the folder, by its path under it, in order.
std::vector<std::string> DesignFiles(const fs::path &folder)
{
	std::vector<std::string> files;
	std::error_code error;
	for(const auto &item : fs::recursive_directory_iterator(folder, error))
		if(item.path().extension() == ".json")
			files.push_back(fs::relative(item.path(), folder).generic_string());
	std::sort(files.begin(), files.end());
	return files;
}

// Hands every file to the kind its root says it holds, kind by kind in their
// order. A file that says nothing of what it holds is read by no one, which
// is a mistake; a kind the game needs and no file holds is missing, unless
// its usual file is there but could not be read, which says so already.
void ReadFiles(const fs::path &folder, ContentReading reading)
{
	auto &report = reading.content.report;
	const auto &kinds = ContentKind::All();
	std::vector<std::vector<std::pair<std::string, DesignNode>>> held(kinds.size());
	std::set<std::string> unreadable;
	for(const auto &file : DesignFiles(folder)) {
		auto root = DesignNode::Load(folder / file, file, report);
		if(!root) {
			unreadable.insert(file);
			continue;
		}
		auto holds = root->Find("holds");
		const ContentKind *kind = holds ? ContentKind::Find(holds->Text()) : nullptr;
		if(!holds)
			report.Add(file, "", "no part of the game reads this file: it does not say what it holds (\"holds\")");
		else if(!kind)
			holds->Report("no part of the game reads '" + holds->Text() + "'; the file is left out");
		else if(auto &files = held[static_cast<std::size_t>(kind - kinds.data())]; !files.empty() && !kind->many)
			holds->Report("another file holds the " + std::string(kind->name) + " already (" + files.front().first
				+ "); this one is left out");
		else
			files.emplace_back(file, *root);
	}
	for(std::size_t i = 0; i < kinds.size(); ++i) {
		if(held[i].empty() && *kinds[i].usualFile && !unreadable.contains(kinds[i].usualFile))
			report.Add({kinds[i].usualFile, "", "the file is missing", true});
		if(kinds[i].read)
			for(const auto &[file, root] : held[i])
				kinds[i].read(root, file, reading);
	}
}

// Every picture named, in assets/ and of a size the game can draw.
void CheckPictures(std::initializer_list<const platform::DesignReferences *> all, const fs::path &assetsFolder,
	platform::DesignReport &report)
{
	for(const auto *references : all)
		for(const auto &reference : references->All()) {
			if(reference.kind != "picture")
				continue;
			if(!fs::is_regular_file(assetsFolder / reference.name))
				report.Add(reference.file, reference.path, "the picture '" + reference.name + "' is not in assets/");
			else if(auto oversize = platform::PictureSize::Oversize(assetsFolder / reference.name))
				report.Add(reference.file, reference.path, "the picture '" + reference.name + "' " + *oversize);
		}
}

// Every text named, by the files and by the code, in both languages.
void CheckTexts(GameContent &content, platform::DesignReferences &names)
{
	auto &report = content.report;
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
}

// Every audio event named, and each sound's recipe.
void CheckSounds(GameContent &content, const platform::DesignReferences &names, const fs::path &assetsFolder)
{
	auto &report = content.report;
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
}

} // namespace

fs::path GameContent::AssetsBeside(const fs::path &contentFolder)
{
	// A trailing slash leaves the path without a filename: "game/content/" is first cut to
	// "game/content", so that its parent is "game" and the result "game/assets". Without this step
	// the result would be "game/content/assets".
	fs::path content = contentFolder;
	if(!content.has_filename())
		content = content.parent_path();
	return content.parent_path() / "assets";
}

const UiLayout &GameContent::Layout(const std::string &file) const
{
	// Static, so the reference handed out for an unknown file stays valid after the call.
	static const UiLayout none;
	auto found = layouts.find(file);
	return found != layouts.end() ? found->second : none;
}

GameContent GameContent::Load(const fs::path &contentFolder, const fs::path &assetsFolder)
{
	GameContent content;
	content.folder = contentFolder;
	platform::DesignReferences names;
	RealmLoader::Result realm;

	// Phase one: each file into its design.
	ReadFiles(contentFolder, {content, names, realm, contentFolder});

	// Phase two: the names, against everything loaded.
	RealmLoader::Resolve(realm);
	content.report.Append(realm.report);
	content.realm = std::move(realm.design);
	CheckPictures({&names, &realm.names}, assetsFolder, content.report);
	CheckTexts(content, names);
	CheckSounds(content, names, assetsFolder);
	content.tutorial.CheckSections(content.sections.sections.size(), content.report);
	CheckScreens(content, content.report);
	return content;
}
