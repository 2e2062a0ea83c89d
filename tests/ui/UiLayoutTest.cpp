/*
 * Checks how a JSON layout becomes widgets on screen, first with small layouts written inside the
 * tests and then with the layouts the game ships. The usual path is Parse or Load, then Build onto
 * an object made by the test, then Find to reach a widget by name and compare its components with
 * the data. A LogCapture stands at the start of most tests, because bad data is expected to show
 * up as log lines while a usable layout still comes back. The last tests go further and drive the
 * shipped top bar and property window through registry, input and language switching.
 */
#include "map/MapWorld.h"

#include "ShippedContent.h"

#include "core/HudInfoManager.h"
#include "i18n/TranslationManager.h"
#include "scenes/PropertyWindowTemplate.h"
#include "scenes/TopBar.h"
#include "ui/PropertyWindow.h"
#include "ui/UiLayout.h"
#include "ui/UiStates.h"

#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace {

// Set by the build as FB_CONTENT_DIR. The layouts are read from "ui" below it, while the pictures
// are looked up in "assets" beside it, so both folders must keep the same parent.
const std::filesystem::path content = FB_CONTENT_DIR;

// The language is static state shared by all tests in the process. It is reset before and after
// each test, so one that calls ChangeLanguage neither inherits a language nor leaves one behind,
// even if an ASSERT ends it early.
class UiLayoutTest : public MapWorld {
protected:
	UiLayoutTest() { TranslationManager::ResetLanguage(); }
	~UiLayoutTest() override { TranslationManager::ResetLanguage(); }
};

// Four faults in one document: an unknown key, two values of the wrong kind and a child that is no
// object. Parsing has to go on after each of them, or the later messages would not appear.
TEST_F(UiLayoutTest, BadDataIsReportedWithItsPlaceAndSkipped)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "size": [10, 20], "colour": 3,
		"children": [{"name": "Label", "text": {"color": "red", "fontSize": "big"}}, 7]}})", "test.json");

	EXPECT_TRUE(log.Contains("test.json: root.colour: unknown key"));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].text.color: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not \"red\""));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].text.fontSize: must be a number, not \"big\""));
	EXPECT_TRUE(log.Contains("test.json: root.children[1]: must be an object, not 7"));
	// The 7 is reported yet keeps its slot, so the indices of the children still match those in
	// the messages.
	ASSERT_EQ(layout.root.children.size(), 2u);
	// A rejected value leaves the default standing: "big" is dropped and the size stays 32.
	EXPECT_EQ(layout.root.children[0].text->fontSize, 32);

	// The damaged layout must still build. Root gets its valid size, and the label gets its Text
	// component although both values given for it were refused.
	auto &root = Create("Root");
	TextCatalog none;
	layout.Build(root, none);
	EXPECT_EQ(root.GetComponent<platform::RectTransform>()->sizeDelta, (platform::Vector2{10, 20}));
	EXPECT_NE(UiLayout::Find(root, "Label")->GetComponent<platform::Text>(), nullptr);
}

// Named anchors put the anchor and the pivot on one point of the parent; a
// pivot given beside wins, "stretch" fills the parent, a bad name is reported.
TEST_F(UiLayoutTest, NamedAnchorsPlaceTheAnchorAndThePivot)
{
	platform::LogCapture log;
	// The pivot of "pinned" is written before its anchor on purpose: the given pivot must win
	// whatever the order of the keys.
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "children": [
		{"name": "corner", "anchor": "bottom-right", "size": [10, 10]},
		{"name": "pinned", "pivot": [0, 0], "anchor": "top"},
		{"name": "fill", "anchor": "stretch"},
		{"name": "odd", "anchor": "middle-up"}]}})", "test.json");
	const auto &children = layout.root.children;
	ASSERT_EQ(children.size(), 4u);
	// Anchors run from 0 to 1 across the parent with y growing downwards, so bottom-right is {1,
	// 1} and the middle of the top edge is {0.5, 0}.
	EXPECT_EQ(children[0].anchorMin, (platform::Vector2{1, 1}));
	EXPECT_EQ(children[0].anchorMax, (platform::Vector2{1, 1}));
	EXPECT_EQ(children[0].pivot, (platform::Vector2{1, 1}));
	EXPECT_EQ(children[1].anchorMin, (platform::Vector2{0.5f, 0}));
	EXPECT_EQ(children[1].pivot, (platform::Vector2{0, 0}));
	EXPECT_EQ(children[2].anchorMax, (platform::Vector2{1, 1}));
	// With the anchors on opposite corners the size is what is added to the parent's own, so
	// filling it exactly means {0, 0}.
	EXPECT_EQ(children[2].size, (platform::Vector2{0, 0}));
	// An unknown name falls back to the middle of the parent.
	EXPECT_EQ(children[3].anchorMin, (platform::Vector2{0.5f, 0.5f}));
	ASSERT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("test.json: root.children[3].anchor: unknown anchor 'middle-up' (known: top-left,"));
}

// A repeated row places its copies side by side, a gap apart, as a group
// about its middle (or from its start down a column), and builds nothing
// until its builder asks.
TEST_F(UiLayoutTest, ARepeatedRowPlacesItsCopiesInOrder)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "children": [
		{"name": "row", "anchor": "center", "size": [600, 100], "repeat": {"gap": 20, "align": "center",
		 "item": {"name": "cell", "anchor": "center", "position": [0, 5], "size": [100, 80],
		          "children": [{"name": "caption", "text": {}}]}}},
		{"name": "column", "anchor": "top", "repeat": {"direction": "column", "gap": 10,
		 "item": {"name": "line", "anchor": "top", "position": [0, 40], "size": [300, 50]}}}]}})", "test.json");
	// The text after << is evaluated only when the check fails, so front() is not called on an
	// empty list. The same form is used in the tests below.
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	auto &root = Create("Root");
	TextCatalog none;
	layout.Build(root, none);
	EXPECT_TRUE(UiLayout::Find(root, "row")->Children().empty());

	// Collects the anchored positions in the order the copies were returned, so the comparisons
	// check the order as well as the places.
	auto positions = [](const std::vector<platform::GameObject *> &made) {
		std::vector<platform::Vector2> at;
		for(auto *object : made)
			at.push_back(object->GetComponent<platform::RectTransform>()->anchoredPosition);
		return at;
	};
	auto cells = layout.RepeatItems(root, "row", 3, none);
	// The step is the cell width plus the gap, 100 + 20 = 120. Three cells centred on the item's
	// own x of 0 stand at -120, 0 and 120, and each keeps the item's y of 5.
	EXPECT_EQ(positions(cells), (std::vector<platform::Vector2>{{-120, 5}, {0, 5}, {120, 5}}));
	EXPECT_EQ(cells[1]->Parent(), UiLayout::Find(root, "row"));
	// A copy brings the item's whole subtree with it, not just the outer widget.
	EXPECT_NE(UiLayout::Find(*cells[2], "caption"), nullptr);
	// Without an "align" the column starts at the item's own place and steps by height plus gap:
	// 40, then 40 + 50 + 10 = 100.
	EXPECT_EQ(positions(layout.RepeatItems(root, "column", 2, none)),
		(std::vector<platform::Vector2>{{0, 40}, {0, 100}}));
	// Root exists but has no "repeat". Asking it for copies gives an empty list and a log line
	// instead of a crash.
	EXPECT_TRUE(layout.RepeatItems(root, "Root", 2, none).empty());
	EXPECT_TRUE(log.Contains("no repeated row named 'Root'"));
}

// A list lays the rows added to it one under another; a scrolling list keeps
// them in its "content", which a drag moves and the list clips.
TEST_F(UiLayoutTest, ListsStackTheirRowsAndScrollWhenAsked)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "anchor": "top-left", "size": [400, 300], "children": [
		{"name": "plain", "anchor": "stretch", "list": {"spacing": 10, "paddingTop": 5}},
		{"name": "scrolled", "anchor": "stretch", "list": {"scroll": true}}]}})", "test.json");
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	auto &root = Create("Root");
	root.AddComponent<platform::Canvas>();
	TextCatalog none;
	layout.Build(root, none);

	// ListRows returns the object that rows must be parented to. For a plain list that is the list
	// widget itself.
	auto *plain = layout.ListRows(root, "plain");
	ASSERT_EQ(plain, UiLayout::Find(root, "plain"));
	for(int i = 0; i < 2; ++i)
		Create("row", plain).AddComponent<platform::RectTransform>().sizeDelta = {0, 40};
	// The rows were added by hand after Build, so a frame is run before their places are read.
	Frames(1);
	// Only differences between two tops are compared below, so the place of the list on the canvas
	// does not matter.
	auto top = [](const platform::GameObject &object) { return object.GetComponent<platform::RectTransform>()->ScreenRect().y; };
	// The first row begins 5 below the list's top, its paddingTop. The next begins one row height
	// and one spacing later, 40 + 10 = 50.
	EXPECT_FLOAT_EQ(top(*plain->Children()[0]) - top(*plain), 5);
	EXPECT_FLOAT_EQ(top(*plain->Children()[1]) - top(*plain->Children()[0]), 50);

	auto *scrolled = layout.ListRows(root, "scrolled");
	ASSERT_NE(scrolled, nullptr);
	// For a scrolling list the rows' parent is a child of the named widget. The ScrollRect and the
	// RectMask sit on the named widget, so rows put straight into it would miss the content that
	// is dragged.
	EXPECT_EQ(scrolled->Parent(), UiLayout::Find(root, "scrolled"));
	EXPECT_NE(scrolled->Parent()->GetComponent<platform::ScrollRect>(), nullptr);
	EXPECT_NE(scrolled->Parent()->GetComponent<platform::RectMask>(), nullptr);
	// A widget that exists but is no list gives null, so callers have to check the result.
	EXPECT_EQ(layout.ListRows(root, "Root"), nullptr);
}

// A state puts its look on every widget below that has it and "normal" gives
// back the look as built; a button takes its pressed and disabled tints.
TEST_F(UiLayoutTest, StatesChangeTheLookAndGiveItBack)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "button": true,
		"image": {"picture": "plus.svg", "color": "#ffffff"},
		"states": {"negative": {"picture": "minus.svg", "alpha": 0.5}, "pressed": {"tint": "#808080"},
		           "disabled": {"tint": "#ffffff"}},
		"children": [{"name": "label", "text": {"color": "#00ff00"}, "states": {"negative": {"textColor": "#ff0000"}}}]}})",
		"test.json");
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	auto &root = Create("Root");
	TextCatalog none;
	layout.Build(root, none);
	// These references are taken once, before any state is shown. The checks below therefore also
	// need a state to alter the existing components rather than replace them.
	auto &image = *root.GetComponent<platform::Image>();
	auto &label = *UiLayout::Find(root, "label")->GetComponent<platform::Text>();
	// The data names alpha only inside a state, yet the built widget must already have a
	// CanvasGroup for that state to act on.
	auto &group = *root.GetComponent<platform::CanvasGroup>();
	// 0x80 is 128, so each channel is 128 / 255. A colour of six digits gets an alpha of 1.
	EXPECT_EQ(root.GetComponent<platform::Button>()->pressedColor, (platform::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
	EXPECT_EQ(root.GetComponent<platform::Button>()->disabledColor, (platform::Color{1, 1, 1, 1}));

	// One call on the root changes the root's picture and alpha and also reaches the child, which
	// has a "negative" look of its own for its text colour.
	UiStates::Show(root, "negative");
	EXPECT_EQ(image.picture, "minus.svg");
	EXPECT_EQ(group.alpha, 0.5f);
	EXPECT_EQ(label.color, (platform::Color{1, 0, 0, 1}));
	// "normal" is not written in the data. It stands for the values the widgets were built with,
	// here plus.svg, full alpha and green text.
	UiStates::Show(root, "normal");
	EXPECT_EQ(image.picture, "plus.svg");
	EXPECT_EQ(group.alpha, 1);
	EXPECT_EQ(label.color, (platform::Color{0, 1, 0, 1}));
}

// Faults of the new notation, each with its place: an unknown state, a
// button's state on a widget that is no button, and a name used twice.
TEST_F(UiLayoutTest, BadStatesAndRepeatedNamesAreReported)
{
	platform::LogCapture log;
	// The layout itself is thrown away; only the log matters here. "on" is a valid state for a
	// plain widget, so just the tint inside it is refused, whereas "pressed" is refused as a
	// whole.
	UiLayout::Parse(R"({"root": {"name": "Root", "children": [
		{"name": "plate", "states": {"hover": {"alpha": 0.5}, "pressed": {"alpha": 0.5}, "on": {"tint": "#ffffff"}}},
		{"name": "row", "repeat": {"item": {"name": "plate"}}}]}})", "test.json");
	EXPECT_TRUE(log.Contains("test.json: root.children[0].states.hover: unknown state 'hover' (known: pressed, disabled, on, off, negative)"));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].states.pressed: only a button is pressed"));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].states.on.tint: only a button takes a tint"));
	// Names are compared across the whole tree, including the item of a repeated row, because Find
	// looks widgets up by name.
	EXPECT_TRUE(log.Contains("test.json: root.children[1].repeat.item.name: the widget name 'plate' is also used at "
							 "root.children[0].name; a screen binds only the first"));
	// The exact count shows that each fault is reported once and that nothing inside the unknown
	// "hover" adds a line of its own.
	EXPECT_EQ(log.Lines().size(), 4u);
}

// A layout's clips move its widgets by name: a clip started "from" another
// plays that one's tracks first, then its own, and fires its actions on time.
TEST_F(UiLayoutTest, ClipsFromDataMoveTheNamedWidgets)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "children": [
		{"name": "blade", "anchor": "center", "size": [10, 10], "image": {}}]},
	  "clips": [
		{"name": "rest", "tracks": [{"widget": "blade", "property": "position", "from": [-50, 0], "to": [-50, 0]},
		                            {"widget": "blade", "property": "tint", "from": "#ffffff", "to": "#ffffff"}]},
		{"name": "swing", "from": "rest", "actions": [{"name": "Clash", "at": 0.5}],
		 "tracks": [{"widget": "blade", "property": "position", "at": 0, "duration": 1, "from": [-50, 0], "to": [50, 20]},
		            {"widget": "blade", "property": "scale", "at": 0.5, "duration": 0.5, "from": 1, "to": 2, "ease": "inQuad"},
		            {"widget": "blade", "property": "tint", "duration": 1, "from": "#ffffff", "to": "#000000"}]}]})",
		"test.json");
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	auto &root = Create("Root");
	TextCatalog none;
	layout.Build(root, none);
	auto &player = root.AddComponent<platform::AnimationPlayer>();
	int clashes = 0;
	// The action is bound by the name used in the clip data, and the counter shows both when it
	// fires and that it fires once.
	player.BindAction("Clash", [&clashes] { ++clashes; });
	layout.clips.AddTo(player, root);
	auto &blade = *UiLayout::Find(root, "blade");
	auto &rect = *blade.GetComponent<platform::RectTransform>();
	auto &image = *blade.GetComponent<platform::Image>();

	ASSERT_TRUE(player.Play("swing"));
	player.Advance(0.25f);
	// A quarter of the way through the one-second track: -50 + 0.25 * 100 = -25 and 0.25 * 20 = 5.
	// The tracks taken over from "rest" have no duration, so they do not delay the swing's own.
	EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{-25, 5}));
	// The scale track and the action both begin at 0.5, so nothing has happened to either yet.
	EXPECT_EQ(blade.transform.localScale->x, 1);
	EXPECT_EQ(clashes, 0);
	player.Advance(0.5f);
	EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{25, 15}));
	// The time is now 0.75, half way through the scale track. inQuad squares that half to 0.25,
	// and going from 1 to 2 gives 1.25.
	EXPECT_FLOAT_EQ(blade.transform.localScale->x, 1.25f);
	// The tint has no "at" and so starts at 0. After 0.75 of its second, white has gone three
	// quarters of the way to black, leaving 0.25, while alpha stays at 1.
	EXPECT_FLOAT_EQ(image.color->r, 0.25f);
	EXPECT_EQ(image.color->a, 1);
	EXPECT_EQ(clashes, 1);
	// "rest" puts position and tint back at once. It has no scale track, which is why the scale is
	// not checked here.
	ASSERT_TRUE(player.Play("rest"));
	player.Advance(0.01f);
	EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{-50, 0}));
	EXPECT_EQ(image.color->r, 1);
}

// The clips stand before the root in this JSON, and still "Root" is accepted as a widget and only
// "sword" is refused. Clip targets must therefore be checked against the complete tree, not in
// reading order.
TEST_F(UiLayoutTest, ABadClipIsReportedWithItsPlace)
{
	platform::LogCapture log;
	UiLayout::Parse(R"({"clips": [
		{"name": "a", "tracks": [{"widget": "sword", "property": "position", "from": [0, 0], "to": [0, 0]},
		                         {"widget": "Root", "property": "spin", "from": 0, "to": 1}]},
		{"name": "b", "from": "c"}],
	  "root": {"name": "Root"}})", "test.json");
	EXPECT_TRUE(log.Contains("test.json: clips[0].tracks[0].widget: there is no widget named 'sword' in the layout"));
	EXPECT_TRUE(log.Contains("test.json: clips[0].tracks[1].property: must be \"position\", \"alpha\", \"scale\", \"tint\" or \"size\", not \"spin\""));
	// A clip can only build on one listed before it, so the order of the clips in the data
	// matters.
	EXPECT_TRUE(log.Contains("test.json: clips[1].from: there is no earlier clip named 'c' to start from"));
	EXPECT_EQ(log.Lines().size(), 3u);
}

// Neither a file that is not there nor text that is not JSON may throw. Each costs one log line
// and yields a layout whose root has no children.
TEST_F(UiLayoutTest, AMissingOrBrokenFileGivesAnEmptyScreen)
{
	platform::LogCapture log;
	EXPECT_TRUE(UiLayout::Load(dataFolder / "none.json").root.children.empty());
	EXPECT_TRUE(UiLayout::Parse("{ not json", "broken.json").root.children.empty());
	EXPECT_EQ(log.Lines().size(), 2u);
}

// Walks the tree depth first and appends each image's picture, the node before its children.
// Images without a picture are passed over, since there is no file to look for, and repeated names
// are kept.
void CollectPictures(const UiLayout::Node &node, std::vector<std::string> &pictures)
{
	if(node.image && !node.image->picture.empty())
		pictures.push_back(node.image->picture);
	for(const auto &child : node.children)
		CollectPictures(child, pictures);
}

TEST_F(UiLayoutTest, TheShippedLayoutsNameOnlyPicturesThatExist)
{
	for(const char *file : {"top-bar.json", "property-window.json"}) {
		// A new capture for each file, so that a message is charged to the file that caused it.
		platform::LogCapture log;
		std::vector<std::string> pictures;
		CollectPictures(UiLayout::Load(content / "ui" / file).root, pictures);
		EXPECT_TRUE(log.Lines().empty()) << file << ": " << log.Lines().front().text;
		// Guards the loop below: a layout that came back empty would have no pictures to check and
		// would pass without testing anything.
		EXPECT_GE(pictures.size(), 4u) << file;
		for(const auto &picture : pictures)
			EXPECT_TRUE(std::filesystem::exists(content.parent_path() / "assets" / picture)) << file << ": " << picture;
	}
}

TEST_F(UiLayoutTest, TheShippedTopBarBindsEveryLabelAndTheDayBar)
{
	platform::LogCapture log;
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	// Building puts the widgets under the canvas and returns what was bound to them. Both pointers
	// are asserted before use, since the label checks go through parts.hud.
	auto parts = TopBar::Build(canvas, ShippedContent().topBar, ShippedContent().texts);
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	ASSERT_NE(parts.hud, nullptr);
	ASSERT_NE(parts.dayBar, nullptr);
	// The addresses of the label fields are listed so that the loop can test each binding in place
	// without copying it. A widget renamed in the JSON leaves its field unset and fails here.
	for(auto *label : {&parts.hud->currentDate, &parts.hud->currentHappiness, &parts.hud->currentPopulation,
			&parts.hud->currentRiq, &parts.hud->nextRiq, &parts.hud->currentCon, &parts.hud->nextCon,
			&parts.hud->currentAli, &parts.hud->nextAli})
		EXPECT_TRUE(*label);
}

// The shipped window through its real buttons: a press and release on the
// upgrade button pays the exact price, on the give-up button gives the
// property up, and in English the fixed texts read English.
TEST_F(UiLayoutTest, TheShippedWindowsButtonsUpgradeAndGiveUp)
{
	platform::LogCapture log;
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	// ShowFor is given nothing but the property, so the canvas and the window template have to be
	// in the registry before it is called.
	registry->canvasParent = &canvas;
	registry->propertyWindowTemplate = PropertyWindowTemplate::Make(ShippedContent().propertyWindow, ShippedContent().texts);
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

	auto &village = Add("Village", Kingdom::Blue, PropertyType::Village, true);
	village.portugueseTitle = "Vila", village.englishTitle = "Village";
	// The stocks set below equal the level 2 price exactly, 150, 50 and 100. This tests that an
	// exact amount is enough and that all three fall to 0, which then makes level 3 too dear.
	village.goldToLevel2 = 150, village.foodToLevel2 = 50, village.buildingToLevel2 = 100;
	village.goldToLevel3 = 300, village.foodToLevel3 = 100, village.buildingToLevel3 = 200;
	game->Gold = 150, game->Food = 50, game->Building = 100;
	Frames(1);
	// The reset language is Portuguese; one change switches to English before the window is
	// filled.
	TranslationManager::ChangeLanguage();
	auto *window = PropertyWindow::ShowFor(village);
	ASSERT_NE(window, nullptr);
	// The window begins fully transparent, so 40 frames are run before its buttons are pressed.
	EXPECT_EQ(window->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 0);
	Frames(40);

	// Looks the button up anew and sends a pointer down and up at its centre on screen, so a
	// button that is covered or misplaced fails the test. The frames afterwards let the press take
	// effect.
	auto press = [&](const char *name) {
		auto centre = UiLayout::Find(window->gameObject(), name)->GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		engine->Input().PointerUp(0, centre);
		Frames(3);
	};
	EXPECT_EQ(UiLayout::Find(window->gameObject(), "upgradeLabel")->GetComponent<platform::Text>()->text, "Upgrade");
	EXPECT_EQ(window->propertyName->text, "Village");

	EXPECT_TRUE(window->upgradeButton->IsInteractable());
	press("upgradeButton");
	EXPECT_EQ(village.Level(), Level::Level2);
	EXPECT_EQ(game->Gold, 0);
	EXPECT_EQ(game->Food, 0);
	EXPECT_EQ(game->Building, 0);
	// The stocks are empty now: the button says so and a press does nothing.
	EXPECT_FALSE(window->upgradeButton->IsInteractable());
	EXPECT_LT(window->upgradeButton->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 1);
	// The second press must leave the level at 2: being disabled has to block the action, not just
	// dim the button.
	press("upgradeButton");
	EXPECT_EQ(village.Level(), Level::Level2);

	press("giveUpButton");
	EXPECT_FALSE(village.dominated);
	// Giving the property up does not close the window.
	EXPECT_FALSE(window->Closing());
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Give Up"), 1);
}

// "Nível 2", not "2 Nível": the word stands left of the number on one line.
TEST_F(UiLayoutTest, TheShippedWindowReadsTheLevelWordFirst)
{
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	registry->canvasParent = &canvas;
	registry->propertyWindowTemplate = PropertyWindowTemplate::Make(ShippedContent().propertyWindow, ShippedContent().texts);
	auto &village = Add("Village", Kingdom::Blue, PropertyType::Village, true);
	village.SetLevel(Level::Level2);
	Frames(1);
	// The words follow the order of the languages: the first pass runs in the reset language, and
	// the change at the end of the loop sets up the second. The fixture's destructor undoes the
	// last change.
	for(const char *word : {"Nível", "Level"}) {
		auto *window = PropertyWindow::ShowFor(village);
		ASSERT_NE(window, nullptr);
		// Captures the window of this pass, so it has to be made again for each window that
		// ShowFor returns.
		auto rect = [&](const char *name) {
			return UiLayout::Find(window->gameObject(), name)->GetComponent<platform::RectTransform>()->ScreenRect();
		};
		EXPECT_EQ(UiLayout::Find(window->gameObject(), "levelCaption")->GetComponent<platform::Text>()->text, word);
		EXPECT_EQ(window->propertyLevel->text, "2");
		auto caption = rect("levelCaption"), number = rect("propertyLevel");
		// The caption's right edge may touch the number's left edge but not pass it. Being on one
		// line means that the centres differ by less than half the number's height: with a number
		// 40 high, by less than 20.
		EXPECT_LE(caption.x + caption.width, number.x) << word;
		EXPECT_LT(std::abs(caption.Center().y - number.Center().y), number.height / 2) << word;
		TranslationManager::ChangeLanguage();
	}
}

// The top bar and the window (its production and its price) show the three
// resources left to right in one order, each with the same picture.
TEST_F(UiLayoutTest, TheShippedScreensShowTheResourcesInOneOrderWithTheSameIcons)
{
	// One row of icons to compare. The prefix is the first part of the widget names, and empty for
	// a row with plain names.
	struct Row {
		const char *file, *prefix;
	};
	// A depth-first search that returns the first match. A lambda cannot call itself by name, so
	// it receives itself as self; the return type is written out because &node and nullptr would
	// not deduce to one type.
	auto find = [](const UiLayout::Node &node, const std::string &name, auto &self) -> const UiLayout::Node * {
		if(node.name == name)
			return &node;
		for(const auto &child : node.children)
			if(const auto *found = self(child, name, self))
				return found;
		return nullptr;
	};
	std::vector<std::string> expected;
	for(Row row : {Row{"top-bar.json", ""}, Row{"property-window.json", ""}, Row{"property-window.json", "price"}}) {
		auto layout = UiLayout::Load(content / "ui" / row.file);
		std::vector<std::pair<float, std::string>> icons;
		for(const char *resource : {"gold", "building", "food"}) {
			// With a prefix the resource gets a capital letter: "price" and "gold" give
			// "priceGoldIcon". Without one the name is simply "goldIcon".
			std::string name = row.prefix[0] ? std::string(row.prefix) + char(std::toupper(resource[0])) + (resource + 1) + "Icon"
											 : std::string(resource) + "Icon";
			const auto *node = find(layout.root, name, find);
			ASSERT_NE(node, nullptr) << row.file << ": " << name;
			ASSERT_TRUE(node->image) << name;
			// This x is the one written in the layout, not a place on screen. Sorting by it gives
			// left to right only while the icons of a row share a parent and an anchor.
			icons.emplace_back(node->position.x, node->image->picture);
		}
		// Pairs sort by x first, so the picture names come out in reading order whatever order the
		// resources were looked up in.
		std::sort(icons.begin(), icons.end());
		std::vector<std::string> pictures;
		for(const auto &icon : icons)
			pictures.push_back(icon.second);
		// The first row, from the top bar, sets the order that the two rows of the window must
		// match.
		if(expected.empty())
			expected = pictures;
		EXPECT_EQ(pictures, expected) << row.file << " " << row.prefix;
	}
}

} // namespace
