#pragma once

#include "i18n/TextCatalog.h"
#include "ui/UiClips.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A tree of widgets described by design data (content/ui/*.json): each node
// names an object and may give it a rectangle, an image, a text label, a
// group (fade) and a button. Fixed texts name a key of the text catalogue
// and carry both languages; labels the game fills at run time have none.
//
//     {"name": "gold", "anchor": [0, 0], "pivot": [0, 0.5], "position": [80, 0],
//      "size": [150, 48], "text": {"fontSize": 34, "bold": true, "color": "#f7ecd0"}}
//
// "anchor" also takes a name: "top-left", "top", "top-right", "left",
// "center", "right", "bottom-left", "bottom", "bottom-right" put the anchor
// and the pivot on that point of the parent (a "pivot" given as well wins),
// and "stretch" fills the parent; "stretch": "screen" fills the whole screen,
// the parts a safe-area canvas keeps clear of included (a shade behind a
// window, beside the window rather than around it). Widget names are unique
// within a layout.
//
// A widget may have other looks, its "states": "pressed" and "disabled" for
// a button (a "tint" the button multiplies in while pressed or disabled, and
// any other look), "on" and "off" for a switch or a tab, "negative" for a
// value below zero. Each state gives a "picture", an image "color", a
// "textColor" or a group "alpha"; UiStates::Show puts a state on a subtree.
//
//     {"name": "upgradeButton", "button": true,
//      "states": {"disabled": {"tint": "#ffffff", "alpha": 0.45}}}
//
// A widget with "repeat" is a row (or column) its builder fills with copies
// of the "item" widget, side by side with a "gap", aligned at the "start",
// the "center" or the "end" of the row:
//
//     {"name": "steps", "repeat": {"direction": "row", "gap": 24, "align": "center",
//       "item": {"name": "step", "anchor": "center", "size": [132, 96], ...}}}
//
// A widget with "list" holds rows the game adds at run time, one under
// another ("spacing" between them, "paddingTop", "paddingBottom",
// "paddingLeft", "paddingRight" around them), and grows to hold them; with
// "scroll" the rows go into a "content" child that a drag scrolls within the
// widget, which clips them. ListRows gives the object the rows go into.
//
//     {"name": "rows", "anchor": "stretch", "list": {"spacing": 14, "scroll": true}}
//
// A file may also hold "templates", a list of widgets built not with the
// tree but where and when the builder asks (BuildTemplate): parts that go
// elsewhere or only on some pages.
//
// An image may be a nine-part frame: "slice": {"size": [96, 96], "border":
// [24, 24, 24, 24]} draws the picture at that size and keeps its corners'
// widths (left, top, right, bottom) however far the widget stretches it.
//
// And "clips", the animation timelines that move its widgets (UiClips).
//
// Read takes the file's root node (platform::DesignNode): unknown keys and
// bad values are reported with their key path and keep their defaults, and
// the pictures and text keys are gathered for the check that they exist.
// Load and Parse do the same for one file on its own and log what they find;
// a file that cannot be read gives an empty layout, which builds nothing but
// its root.
class UiLayout {
public:
	struct ImageData {
		std::string picture;
		platform::Color color;
		bool preserveAspect = false;
		bool raycastTarget = true;
		platform::Slice slice;
	};
	struct TextData {
		std::string key; // of the text catalogue; empty for labels filled at run time
		std::string value;
		float fontSize = 32;
		platform::Color color;
		int alignment = 1;         // platform::TextAlignment
		int verticalAlignment = 1; // platform::TextVerticalAlignment
		bool bold = false;
		bool wrap = false;
		bool shrinkToFit = false;
	};
	struct State {
		std::string name;
		std::optional<std::string> picture;
		std::optional<platform::Color> color, textColor, tint;
		std::optional<float> alpha;
	};
	// The states a widget may have, in the order above.
	static const std::vector<std::string> &StateNames();
	enum class Direction { Row, Column };
	enum class Align { Start, Center, End };
	struct Repeat {
		Direction direction = Direction::Row;
		float gap = 0;
		Align align = Align::Start;
	};
	struct List {
		float spacing = 0;
		float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
		bool scroll = false;
	};
	struct Node {
		std::string name;
		bool hasRect = false;
		bool fillsScreen = false; // "stretch": "screen"
		platform::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
		platform::Vector2 position, size{100, 100};
		std::optional<ImageData> image;
		std::optional<TextData> text;
		std::optional<float> groupAlpha;
		bool button = false;
		std::vector<State> states;
		std::optional<Repeat> repeat;
		std::optional<List> list;
		std::vector<Node> repeatItem; // the repeated widget: one, or none without "repeat"
		std::vector<Node> children;

		const State *FindState(const std::string &name) const;
	};

	static UiLayout Read(const platform::DesignNode &file, platform::DesignReferences &names);
	static UiLayout Load(const std::filesystem::path &file);
	static UiLayout Parse(const std::string &json, const std::string &sourceName);

	// Gives `root` the root node's widgets and makes the children below it.
	// Fixed texts show the current language and follow it when the scene starts again.
	void Build(platform::GameObject &root, const TextCatalog &texts) const;

	// The first object of that name at or below `root`, depth first.
	static platform::GameObject *Find(platform::GameObject &root, const std::string &name);
	// That object's widget of the given kind (a Text, an Image, a Button…);
	// none when there is no such object or it has no such widget.
	template <class Widget>
	static Widget *FindWidget(platform::GameObject &root, const std::string &name)
	{
		auto *object = Find(root, name);
		return object ? object->GetComponent<Widget>() : nullptr;
	}
	// The widget of that name, depth first; none when the layout has none.
	const Node *FindNode(const std::string &name) const;

	// Builds the template of that name as a new child of `parent`; none,
	// logged, when the layout has no such template.
	platform::GameObject *BuildTemplate(const std::string &name, platform::GameObject &parent,
		const TextCatalog &texts) const;

	// Where the rows of the list named `name` (built under `root`) go; none,
	// logged, when the layout has no such list.
	platform::GameObject *ListRows(platform::GameObject &root, const std::string &name) const;

	// Fills the repeated row named `row` (built under `root`) with `count`
	// copies of its item, placed in order, and gives them back. Without such
	// a row, logs it and makes nothing.
	std::vector<platform::GameObject *> RepeatItems(platform::GameObject &root, const std::string &row, std::size_t count,
		const TextCatalog &texts) const;

	Node root;
	std::vector<Node> templates;
	UiClips clips;
	// Settings of the screen itself, outside the widget tree ("settings" in the file).
	std::optional<float> Setting(const std::string &name) const;
	std::optional<platform::Color> ColorSetting(const std::string &name) const;

private:
	static void BuildNode(const Node &node, platform::GameObject &object, const TextCatalog &texts);
	static void BuildList(const List &list, platform::GameObject &object);

	std::vector<std::pair<std::string, float>> settings;
	std::vector<std::pair<std::string, platform::Color>> colorSettings;
};
