/*
 * Loads content folders through GameContent::Load and checks what its report says. The shipped
 * folder must load without a problem; the other tests work on a temporary copy, damage or move
 * something in it, load it again and look for the expected problem text or the value that was
 * kept. The copy is shared by the steps of a test, so tests that loop over cases restore it with
 * Reset before each one. Some cases also check how many problems come up, so that one mistake does
 * not set off a row of others.
 */
#include "scenes/GameContent.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path Shipped = FB_CONTENT_DIR;
// The content path must not end in a slash: the parent of "x/content" is "x", but that of
// "x/content/" is "x/content" itself, and the assets would be sought inside it. Shipped has to be
// defined first, since this line uses its value during start-up.
const fs::path Assets = Shipped.parent_path() / "assets";

// Serves both as the failure message and as the text that tests search. The line break after each
// problem keeps a search from matching across two of them.
std::string Listed(const platform::DesignReport &report)
{
	std::string all;
	for(const auto &problem : report.Problems())
		all += problem.Describe() + "\n";
	return all;
}

TEST(ShippedContent, ValidatesClean)
{
	auto content = GameContent::Load(Shipped, Assets);
	EXPECT_TRUE(content.report.Empty()) << Listed(content.report);
	// Cases further down count on these five sections: the last is sections[4], and a tutorial
	// page that names section 7 is off the strip.
	EXPECT_EQ(content.sections.sections.size(), 5u);
	EXPECT_FALSE(content.texts.Entries().empty());
	EXPECT_FALSE(content.realm.properties.empty());
}

// A copy of the shipped content beside the shipped assets, one file changed
// at a time.
class BadContent : public ::testing::Test {
protected:
	// The random suffix keeps runs at the same time out of each other's folders.
	BadContent()
	{
		root = fs::temp_directory_path() / ("fivebanners-content-" + std::to_string(std::random_device{}()));
		fs::create_directories(root);
		// The audio project names its recipes as "../../assets/sounds", which from
		// root/content/audio leads to root/assets/sounds. Without this link the copied project
		// would not find them. The link leads to the real assets, so nothing may be written
		// through it.
		fs::create_directory_symlink(Assets, root / "assets");
		folder = root / "content";
		Reset();
	}
	// remove_all deletes a symbolic link without following it, so the shipped assets survive.
	~BadContent() override { fs::remove_all(root); }

	// Deleting the folder first also removes files that a case added, such as warfare/extra.json,
	// which copying over the old folder would leave behind. What lies beside the folder in root is
	// not restored.
	void Reset()
	{
		fs::remove_all(folder);
		fs::copy(Shipped, folder, fs::copy_options::recursive);
	}

	// Replaces the first `from` of the file with `to`.
	void Change(const std::string &file, const std::string &from, const std::string &to)
	{
		std::ifstream in(folder / file);
		std::stringstream text;
		text << in.rdbuf();
		std::string changed = text.str();
		// Only the first match is changed, so a caller must give enough text for the first match
		// to be the place it means.
		auto at = changed.find(from);
		// A failed ASSERT leaves only this function: the calling test carries on with the file as
		// it was, and the message tells which text was not found.
		ASSERT_NE(at, std::string::npos) << file << " has no " << from;
		changed.replace(at, from.size(), to);
		// The unnamed stream is closed at the end of this statement, so the file is complete on
		// disk before the caller loads it.
		std::ofstream(folder / file) << changed;
	}

	// Holds everything a test makes: the content copy, the link to the assets and, where needed, a
	// copy of the sounds or an engine's data folder.
	fs::path root;
	// The content copy, always root/content; the relative paths in the audio project depend on
	// that depth.
	fs::path folder;
};

// Each case makes one change to a fresh copy and expects one problem whose description contains
// the given text.
TEST_F(BadContent, EachFaultIsReportedWithItsFileKeyPathAndReason)
{
	// An empty `from` means that the file is not edited but removed, when `to` is empty as well,
	// or written anew with `to` as its whole text. `problem` need only be a part of the
	// description, and `unreadable` marks the cases where the file as a whole cannot be read.
	struct Case {
		const char *what, *file, *from, *to, *problem;
		bool unreadable = false;
	};
	// List positions in the expected paths count from 0: in [-10, -1, 1, 2147483648] the fault is
	// at steps[3]. Positions such as root.children[21] follow the shipped files, so adding a
	// widget before one there means changing the number here. In the case of two files for one
	// kind, the added warfare/extra.json keeps the troops and the shipped troops.json is the one
	// reported.
	const std::vector<Case> cases{
		{"malformed JSON", "ui/sections.json", "\"timeMin\": 0.25,", "\"timeMin\": 0.25,,",
			"ui/sections.json: the file is not valid JSON (parse error at line 6", true},
		{"not an object", "ui/top-bar.json", "{", "[{", "ui/top-bar.json: the file is not valid JSON", true},
		{"missing file", "warfare/battle-window.json", "", "", "warfare/battle-window.json: the file is missing", true},
		{"unknown key", "warfare/troops.json", "\"sortingOrder\":", "\"glow\": true, \"sortingOrder\":",
			"warfare/troops.json: arrow.glow: unknown key"},
		{"misspelt key", "ui/sections.json", "\"timeMin\"", "\"tiemMin\"", "ui/sections.json: tiemMin: unknown key"},
		{"misspelt key in a list", "ui/top-bar.json", "\"name\": \"dayIcon\"", "\"name\": \"dayIcon\", \"mni\": 1",
			"ui/top-bar.json: root.children[0].mni: unknown key"},
		{"wrong type", "game-scene.json", "\"dayLength\": 30", "\"dayLength\": \"30\"",
			"game-scene.json: timerPanel.dayLength: must be a number, not \"30\""},
		{"bad colour", "warfare/troops.json", "\"#fff5d8\"", "\"#zzzzzz\"",
			"warfare/troops.json: arrow.numberColor: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not \"#zzzzzz\""},
		{"colour in another notation", "ui/sections.json", "\"#5cc757\"", "[0.36, 0.78, 0.34, 1.0]",
			"ui/sections.json: layout.templates[3].children[0].states.on.color: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not a list"},
		{"missing picture", "ui/sections.json", "ui/sections/tab-bar.svg", "ui/sections/tab-bra.svg",
			"ui/sections.json: layout.templates[2].image.picture: the picture 'ui/sections/tab-bra.svg' is not in assets/"},
		{"missing text in one language", "texts/send-troops.json", "\"pt\": \"Confirmar\", ", "",
			"texts/send-troops.json: sendTroops.confirm: the text lacks its Portuguese version; the other is shown"},
		{"dangling text key", "ui/send-troops.json", "\"key\": \"sendTroops.cancel\"", "\"key\": \"sendTroops.cancle\"",
			"text.key: there is no text 'sendTroops.cancle' in texts/ or ui/texts.json"},
		{"dangling audio event", "audio/audio-player.json", "\"event:/sfx/whoosh\"", "\"event:/sfx/woosh\"",
			"audio/audio-player.json: audios[5].eventPath: there is no audio event 'event:/sfx/woosh' in audio/project.json"},
		{"dangling widget", "ui/top-bar.json", "\"name\": \"passedTime\"", "\"name\": \"passedTim\"",
			"ui/top-bar.json: root: there is no widget named 'passedTime', which the screen needs"},
		{"duplicate name", "audio/audio-player.json", "{\"name\": \"whoosh\"", "{\"name\": \"arrow\"",
			"audio/audio-player.json: audios[5]: a second entry named \"arrow\"; left out"},
		{"duplicate key", "warfare/troops.json", "\"min\": 1,", "\"min\": 1, \"min\": 2,",
			"warfare/troops.json: min: the key is given twice in one object; the second value is used"},
		{"out-of-range day", "game-scene.json", "\"currentDay\": 1", "\"currentDay\": 2147483647",
			"game-scene.json: timerPanel.currentDay: 2147483647 is outside 1 to 100000; 1 is used"},
		{"out-of-range coefficient", "game-scene.json", "\"foodInfluenceOverPopulationCoefficient\": 0.1",
			"\"foodInfluenceOverPopulationCoefficient\": 1e30",
			"game-scene.json: gameManager.foodInfluenceOverPopulationCoefficient: 1e+30 is outside 0 to 1; 0.1 is used"},
		{"gold limit above 0", "game-scene.json", "\"GameOverMoney\": 0", "\"GameOverMoney\": 500",
			"game-scene.json: defeatConditionManager.GameOverMoney: 500 is outside -100000 to 0; 0 is used"},
		{"out-of-range population limit", "game-scene.json", "\"GameOverPopulation\": 0",
			"\"GameOverPopulation\": 20000",
			"game-scene.json: defeatConditionManager.GameOverPopulation: 20000 is outside 0 to 10000; 0 is used"},
		{"out-of-range step", "warfare/troops.json", "[-10, -1, 1, 10]", "[-10, -1, 1, 2147483648]",
			"warfare/troops.json: sendTroops.steps[3]: 2147483648 is outside -1000 to 1000; 0 is used"},
		{"soldier section moved", "ui/sections.json", "\"kind\": \"soldier\"", "\"kind\": \"map\"",
			"ui/sections.json: sections[4]: must be the soldier section"},
		{"bad anchor", "ui/send-troops.json", "\"anchor\": \"top\", \"position\": [-74, 290]",
			"\"anchor\": \"tpo\", \"position\": [-74, 290]",
			"ui/send-troops.json: layout.root.children[4].anchor: unknown anchor 'tpo' (known: top-left, top,"},
		{"unknown state", "ui/property-window.json", "\"states\": {\"disabled\"", "\"states\": {\"disabeld\"",
			"ui/property-window.json: root.children[21].states.disabeld: unknown state 'disabeld' (known: pressed,"},
		{"duplicate widget name", "ui/top-bar.json", "\"name\": \"foodIcon\"", "\"name\": \"goldIcon\"",
			"ui/top-bar.json: root.children[16].name: the widget name 'goldIcon' is also used at root.children[10].name"},
		{"bad clip key", "warfare/battle-window.json", "\"ease\": \"inCubic\"", "\"easing\": \"inCubic\"",
			"warfare/battle-window.json: layout.clips[1].tracks[0].easing: unknown key"},
		{"clip of a missing widget", "warfare/battle-window.json", "\"widget\": \"Spark\"", "\"widget\": \"Sprak\"",
			"warfare/battle-window.json: layout.clips[0].tracks[2].widget: there is no widget named 'Sprak' in the layout"},
		{"tutorial page on a section that is not there", "ui/tutorial.json", "\"section\": 3,", "\"section\": 7,",
			"ui/tutorial.json: pages[10].section: there is no section 7 on the strip (5 sections); the page selects none"},
		{"tutorial page without its text", "ui/tutorial.json", "\"tutorial.battles.body\"", "\"tutorial.battle.body\"",
			"ui/tutorial.json: pages[6].body: there is no text 'tutorial.battle.body' in texts/ or ui/texts.json"},
		{"pause menu without its save control", "ui/pause-menu.json", "\"name\": \"saveButton\"",
			"\"name\": \"safeButton\"", "ui/pause-menu.json: menu.root: there is no widget named 'saveButton'"},
		{"save notice's message without its text", "texts/game.json", "\"saveNotice.couldNotSave\"",
			"\"saveNotice.couldNotSav\"",
			"ui/save-notice.json: there is no text 'saveNotice.couldNotSave' in texts/ or ui/texts.json"},
		{"misspelt stretch", "ui/pause-menu.json", "\"stretch\": \"screen\"", "\"stretch\": \"scren\"",
			"ui/pause-menu.json: menu.root.children[0].stretch: must be"},
		{"file nobody reads", "warfare/extra.json", "", "{}",
			"warfare/extra.json: no part of the game reads this file: it does not say what it holds (\"holds\")"},
		{"file of no kind", "warfare/extra.json", "", R"({"holds": "troop"})",
			"warfare/extra.json: holds: no part of the game reads 'troop'; the file is left out"},
		{"second file of one kind", "warfare/extra.json", "", R"({"holds": "troops"})",
			"warfare/troops.json: holds: another file holds the troops already (warfare/extra.json); this one is left out"},
		{"layout without a root", "ui/extra.json", "", R"({"holds": "layout"})", "ui/extra.json: root: is missing"},
	};
	for(const auto &test : cases) {
		SCOPED_TRACE(test.what);
		Reset();
		// "missing file" has both texts empty and removes battle-window.json; "file nobody reads"
		// has only `from` empty and writes "{}" to warfare/extra.json. The casts to void give both
		// branches of the conditional the same type, which it requires.
		if(std::string(test.from).empty())
			std::string(test.to).empty() ? (void)fs::remove(folder / test.file) : (void)(std::ofstream(folder / test.file) << test.to);
		else
			Change(test.file, test.from, test.to);
		auto content = GameContent::Load(folder, Assets);
		const auto &problems = content.report.Problems();
		auto found = std::find_if(problems.begin(), problems.end(), [&test](const platform::DesignProblem &problem) {
			return problem.Describe().find(test.problem) != std::string::npos;
		});
		// Has to be an ASSERT, as `found` is dereferenced next. It ends the whole test, so the
		// cases after a failing one are not tried.
		ASSERT_NE(found, problems.end()) << "expected " << test.problem << "\nfound\n" << Listed(content.report);
		EXPECT_EQ(found->unreadable, test.unreadable);
		// Checks the report as a whole, not just the problem found: a wrong key or value must not
		// make any file count as unreadable, and a file that cannot be parsed must.
		EXPECT_EQ(content.report.Unreadable().empty(), !test.unreadable);
		if(!test.unreadable) {
			// A mistake may bring one further problem with it, but no more. Cases with an
			// unreadable file are not held to this.
			EXPECT_LE(problems.size(), 2u) << Listed(content.report);
		}
	}
}

// One widget of each shipped screen renamed: the screen would go without
// it, so the check names the file and the widget its builder's table binds.
TEST_F(BadContent, AWidgetRenamedOnAnyScreenIsReportedWithItsFileAndName)
{
	// `rootPath` is where the screen's widget tree stands in its file, as the report writes it.
	// For the tutorial prompt the expected text begins "ui/tutorial.json: prompt.root: there is no
	// widget named 'startButton'".
	struct Case {
		const char *what, *file, *widget, *rootPath;
	};
	const std::vector<Case> cases{
		{"the property window's gold price", "ui/property-window.json", "riqPrice", "root"},
		{"the top bar's flag", "ui/top-bar.json", "playerFlag", "root"},
		{"the save notice's message", "ui/save-notice.json", "message", "root"},
		{"the tutorial prompt's start", "ui/tutorial.json", "startButton", "prompt.root"},
		{"the speed control's label", "ui/pause-menu.json", "speedLabel", "button.root"},
		{"a tab's icon", "ui/sections.json", "tabIcon", "layout"},
		{"the edit bar's switch", "ui/sections.json", "Edit switch", "layout"},
		{"the battle's defender emblem", "warfare/battle-window.json", "defenderEmblem", "layout.root"},
		{"the send-troops dialog's All", "ui/send-troops.json", "allButton", "layout.root"},
		{"the main menu's credits", "ui/main-menu.json", "creditsButton", "root"},
		{"the loading screen's emblem", "ui/loading.json", "emblem", "root"},
		{"the options' menu music handle", "ui/options.json", "menuMusicHandle", "root"},
		{"the question's confirm label", "ui/confirmation.json", "confirmLabel", "root"},
		{"the credits' viewport", "ui/credits.json", "creditsViewport", "root"},
		{"the event list's note", "ui/event-list.json", "emptyNote", "root"},
		{"the history list's rows", "ui/history-list.json", "rows", "root"},
		{"an event row's food figure", "ui/event-row.json", "foodFigure", "root"},
		{"a moment's detail", "ui/history-row.json", "detail", "root"},
		{"a date row's date", "ui/date-row.json", "date", "root"},
		{"a property box's upgrade panel", "ui/property-box.json", "upgradePanel", "root"},
		{"the happening window's answers", "ui/happening-window.json", "answers", "root"},
		{"a happening answer's outcome", "ui/happening-answer.json", "outcome", "root"},
		{"the end screen's figures", "ui/game-finished.json", "figures", "root"},
		{"the kingdom banner's name", "ui/kingdom-banner.json", "kingdomName", "root"},
		{"the event notice's panel", "ui/event-notice.json", "panel", "root"},
		{"the floating income's food icon", "ui/floating-income.json", "foodIcon", "root"},
	};
	for(const auto &test : cases) {
		SCOPED_TRACE(test.what);
		Reset();
		// The quotes around the name are part of the search, so "date" does not match a longer
		// name that begins with it.
		const std::string name = std::string("\"name\": \"") + test.widget + "\"";
		// Cuts off the closing quote and puts X and a new quote in its place: "name": "riqPrice"
		// becomes "name": "riqPriceX". The file stays valid JSON, and only the name is wrong.
		Change(test.file, name, name.substr(0, name.size() - 1) + "X\"");
		auto content = GameContent::Load(folder, Assets);
		const std::string problem = std::string(test.file) + ": " + test.rootPath + ": there is no widget named '"
			+ test.widget + "', which the screen needs";
		// Looks for the problem anywhere in the list and sets no limit on the others, since a
		// renamed widget may be referred to from more than one place. As an EXPECT it lets the
		// remaining screens be checked after a failure.
		EXPECT_NE(Listed(content.report).find(problem), std::string::npos)
			<< "expected " << problem << "\nfound\n" << Listed(content.report);
	}
	// A widget of the right name but the wrong kind is as good as missing.
	Reset();
	// Takes away the text block but keeps the widget and its name, so the expected complaint is
	// about its kind and not that it is missing.
	Change("ui/date-row.json", "\"stretch\": true, \"text\": {\"fontSize\": 30, \"bold\": true, \"color\": \"#f7ecd0\"}",
		"\"stretch\": true");
	auto content = GameContent::Load(folder, Assets);
	EXPECT_NE(Listed(content.report).find("ui/date-row.json: root: the widget 'date' is not a text"), std::string::npos)
		<< Listed(content.report);
}

// The sound recipes, read by the synthesiser's reader, report like any other
// design file: from a copy of the recipes the project is pointed at.
TEST_F(BadContent, BadSoundRecipesAreReportedWithTheirFileKeyPathAndReason)
{
	// Has no file member because every case edits the same recipe, ui-click.json.
	struct Case {
		const char *what, *from, *to, *problem;
		bool unreadable = false;
	};
	const std::vector<Case> cases{
		{"malformed JSON", "\"length\": 0.08,", "\"length\": 0.08,,",
			"sounds/ui-click.json: the file is not valid JSON", true},
		{"misspelt key", "\"gain\": 0.6", "\"gian\": 0.6", "sounds/ui-click.json: voices[0].gian: unknown key"},
		{"unknown voice type", "\"type\": \"noise\"", "\"type\": \"hiss\"", "sounds/ui-click.json: voices[1].type: must be"},
		{"out-of-range value", "\"peak\": 0.45", "\"peak\": 3", "sounds/ui-click.json: peak: 3 is outside 0.01 to 0.99"},
		{"missing length", "\"length\": 0.08,", "", "sounds/ui-click.json: length: is missing"},
	};
	// The recipes need a copy of their own, as root/assets is a link and an edit through it would
	// change the shipped ones. Once is enough: Reset clears only the content folder.
	fs::copy(Assets / "sounds", root / "sounds");
	for(const auto &test : cases) {
		SCOPED_TRACE(test.what);
		Reset();
		// Reset has just brought back the shipped project, so it must be pointed at the copy again
		// in each round. From root/content/audio, "../../sounds" is root/sounds.
		Change("audio/project.json", "\"sounds\": \"../../assets/sounds\"", "\"sounds\": \"../../sounds\"");
		// Undoes the previous case's edit, which Reset does not reach. The file is already there,
		// and without overwrite_existing copy_file would fail on it.
		fs::copy_file(Assets / "sounds" / "ui-click.json", root / "sounds" / "ui-click.json",
			fs::copy_options::overwrite_existing);
		// The path is taken from the content folder, so it leads to root/sounds, the copy and not
		// the shipped recipe.
		Change("../sounds/ui-click.json", test.from, test.to);
		auto content = GameContent::Load(folder, Assets);
		const auto &problems = content.report.Problems();
		// Exactly one problem also shows that moving the recipes causes none of its own. The
		// ASSERT guards the access to problems[0] below.
		ASSERT_EQ(problems.size(), 1u) << Listed(content.report);
		EXPECT_NE(problems[0].Describe().find(test.problem), std::string::npos) << Listed(content.report);
		EXPECT_EQ(problems[0].unreadable, test.unreadable);
	}
}

// A file is read by what its root says it holds, not by its name or folder.
TEST_F(BadContent, AFileIsReadByWhatItHoldsWhereverItStands)
{
	// A rename does not create missing folders, so the new one must exist first.
	fs::create_directories(folder / "rules");
	fs::rename(folder / "game-scene.json", folder / "rules" / "clock.json");
	fs::rename(folder / "ui" / "credits.json", folder / "credits-screen.json");
	// The new value differs from the shipped 30, so finding 12 in the clock below shows that it
	// came from the moved file.
	Change("rules/clock.json", "\"dayLength\": 30", "\"dayLength\": 12");
	auto content = GameContent::Load(folder, Assets);
	// An empty report also means that neither file is missed at its old place.
	EXPECT_TRUE(content.report.Empty()) << Listed(content.report);
	TimerPanel clock;
	content.scene.Apply(clock);
	EXPECT_EQ(clock.dayLength, 12);
	// Layouts are keyed by their path within the content folder, so the key follows the file to
	// its new place.
	EXPECT_TRUE(content.layouts.contains("credits-screen.json"));
}

// A refused value keeps the default, and the rest of the file is still read.
TEST_F(BadContent, ARefusedValueKeepsItsDefault)
{
	// The allowed days are 1 to 100000. This value still fits a signed 32-bit integer, so it is
	// the range that refuses it and not an overflow.
	Change("game-scene.json", "\"currentDay\": 1", "\"currentDay\": 2147483647");
	Change("game-scene.json", "\"foodInfluenceOverPopulationCoefficient\": 0.1", "\"foodInfluenceOverPopulationCoefficient\": 1e30");
	// Both outer steps lie outside -1000 to 1000, so this one edit brings two problems.
	Change("warfare/troops.json", "[-10, -1, 1, 10]", "[-2147483648, -1, 1, 2147483647]");
	Change("warfare/troops.json", "\"#fff5d8\"", "\"#zzzzzz\"");
	auto content = GameContent::Load(folder, Assets);
	// The engine's data folder lies under root and goes with it. The engine is local to the test
	// and so is destroyed before the fixture deletes that folder.
	platform::Engine engine(platform::EngineOptions{root / "data", 1});
	auto &managers = engine.CreateObject("Managers");
	auto &clock = managers.AddComponent<TimerPanel>();
	auto &game = managers.AddComponent<GameManager>();
	auto &camera = managers.AddComponent<platform::Camera>();
	// The components are switched off and no frame is run, so the values checked below are those
	// that Apply left.
	for(auto *component : std::initializer_list<platform::Component *>{&clock, &game, &camera})
		component->SetEnabled(false);
	content.scene.Apply(clock);
	content.scene.Apply(game);
	content.scene.Apply(camera);
	EXPECT_EQ(clock.currentDay, 1);
	EXPECT_FLOAT_EQ(game.foodInfluenceOverPopulationCoefficient, 0.1f);
	// Nothing changed this setting: the refused values beside it must not keep it from being
	// applied.
	EXPECT_FLOAT_EQ(camera.orthographicSize, 7);
	// The refused steps are dropped from the list, not kept as zeros: of [-2147483648, -1, 1,
	// 2147483647] only -1 and 1 remain.
	EXPECT_EQ(content.troops.steps, (std::vector<std::int32_t>{-1, 1}));
	// Compares with a freshly made Look, so the test holds whatever the default colour is.
	EXPECT_EQ(content.troops.arrow.numberColor, ArrowTemplate::Look{}.numberColor);
	// One each for the day, the coefficient and the colour, and two for the steps.
	EXPECT_EQ(content.report.Problems().size(), 5u) << Listed(content.report);
}

} // namespace
