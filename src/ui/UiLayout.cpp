/*
 * Turns layout data into a tree of Node values, and those nodes into live game objects. Load and
 * Parse both go through Read, where one NodeReader walks the root and the templates; a bad value
 * is reported and the reading goes on. Build and BuildTemplate then hand a node to BuildNode,
 * which adds its components and calls itself for the children. RepeatItems and ListRows look a
 * name up twice, among the layout's nodes and among the built objects, so the widget has to be
 * built under the given root before they are called.
 */
#include "ui/UiLayout.h"

#include "i18n/TranslatedTextBehaviour.h"
#include "i18n/TranslationManager.h"
#include "ui/UiStates.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

#include "platform/design/DesignReferences.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

using platform::DesignNode;

// Reference pixels: far beyond any screen, so only a slip of the pen is refused.
constexpr float Pixels = 10000;

struct NamedAnchor {
	std::string_view name;
	platform::Vector2 point;
};

// The nine points of a parent, top-left first; y grows downward.
constexpr NamedAnchor NamedAnchors[] = {{"top-left", {0, 0}}, {"top", {0.5f, 0}}, {"top-right", {1, 0}},
	{"left", {0, 0.5f}}, {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}}, {"bottom-left", {0, 1}},
	{"bottom", {0.5f, 1}}, {"bottom-right", {1, 1}}};

// One reader has to serve the root and the templates alike: `seen` carries the names from one to
// the next, and a reader made for each would miss a name used in both.
class NodeReader {
public:
	explicit NodeReader(platform::DesignReferences &names) : names(names) {}

	// Keys are handled in the order the node gives them, so of two that set the same field the
	// later wins: a "size" after "stretch": true insets or enlarges the widget, while one before
	// it is zeroed.
	UiLayout::Node Read(const DesignNode &data)
	{
		UiLayout::Node node;
		if(!data.ExpectObject())
			return node;
		data.Require({"name"});
		// Looked up before the loop because a named anchor must know of these keys even when they
		// come after it, and must not overwrite them when they came before.
		bool pivotGiven = data.Has("pivot"), sizeGiven = data.Has("size");
		for(const DesignNode &child : data) {
			const auto &key = child.Key();
			if(key == "name") {
				node.name = child.Name();
				// For a repeated name emplace keeps the old entry, so `first->second` is still the
				// path of the first use, also when the name comes up a third time.
				auto [first, fresh] = seen.emplace(node.name, child.Path());
				if(!fresh)
					child.Report("the widget name '" + node.name + "' is also used at " + first->second
						+ "; a screen binds only the first");
			}
			else if(key == "anchor" && child.IsText())
				Anchor(child, node, pivotGiven, sizeGiven);
			else if(key == "stretch" && child.IsText()) {
				// The fallback is -1 and not 0, so that an unknown word is not taken for "screen".
				if(child.OneOf({"screen"}, -1) == 0) {
					node.hasRect = true;
					node.fillsScreen = true;
					node.anchorMin = {0, 0};
					node.anchorMax = {1, 1};
					// The size is added to the span of the anchors: left at its default of 100 by
					// 100, the widget would be 100 wider and higher than what it fills.
					node.size = {0, 0};
				}
			}
			else if(key == "stretch") {
				// "stretch": false changes nothing and does not by itself give the widget a
				// rectangle.
				if(child.Bool()) {
					node.hasRect = true;
					node.anchorMin = {0, 0};
					node.anchorMax = {1, 1};
					node.size = {0, 0};
				}
			}
			else if(key == "anchor")
				node.anchorMin = node.anchorMax = child.Vector(0, 1, node.anchorMin), node.hasRect = true;
			else if(key == "anchorMin")
				node.anchorMin = child.Vector(0, 1, node.anchorMin), node.hasRect = true;
			else if(key == "anchorMax")
				node.anchorMax = child.Vector(0, 1, node.anchorMax), node.hasRect = true;
			else if(key == "pivot")
				node.pivot = child.Vector(0, 1, node.pivot), node.hasRect = true;
			else if(key == "position")
				node.position = child.Vector(-Pixels, Pixels, node.position), node.hasRect = true;
			else if(key == "size")
				node.size = child.Vector(-Pixels, Pixels, node.size), node.hasRect = true;
			else if(key == "image")
				node.image = Image(child);
			else if(key == "text")
				node.text = Text(child);
			else if(key == "group") {
				if(child.ExpectObject())
					for(const DesignNode &setting : child) {
						// The alpha stays unset unless the key is there, so an empty "group" adds
						// no CanvasGroup in BuildNode.
						if(setting.Key() == "alpha")
							node.groupAlpha = setting.Float(0, 1, 1);
						else
							setting.ReportUnknown();
					}
			}
			else if(key == "button")
				node.button = child.Bool();
			else if(key == "states")
				States(child, node);
			else if(key == "repeat")
				Repeat(child, node);
			else if(key == "list")
				node.list = List(child);
			else if(key == "children") {
				if(child.ExpectList())
					for(const DesignNode &widget : child)
						node.children.push_back(Read(widget));
			}
			else
				child.ReportUnknown();
		}
		// Checked once all keys are read, since "button" may come after "states". The state is
		// reported but stays in the node, and a "pressed" or "disabled" one with a tint is
		// reported once, not twice.
		for(std::size_t i = 0; i < node.states.size(); ++i) {
			const auto &state = node.states[i];
			if((state.name == "pressed" || state.name == "disabled") && !node.button)
				data.ReportAt("states." + state.name, "only a button is " + state.name);
			else if(state.tint && !node.button)
				data.ReportAt("states." + state.name + ".tint", "only a button takes a tint");
		}
		return node;
	}

private:
	// A named point sets both anchors and, unless one is given, the pivot: "bottom-right" makes
	// all three {1, 1}, so the widget's own bottom-right corner lies on the parent's.
	void Anchor(const DesignNode &data, UiLayout::Node &node, bool pivotGiven, bool sizeGiven) const
	{
		// Set before the word is checked, so a widget with an unknown anchor name still gets a
		// rectangle.
		node.hasRect = true;
		if(data.Text() == "stretch") {
			node.anchorMin = {0, 0};
			node.anchorMax = {1, 1};
			// A given size is kept as the difference from the parent: [-40, -40] with the pivot in
			// the middle leaves 20 free on each side.
			if(!sizeGiven)
				node.size = {0, 0};
			return;
		}
		std::string known;
		for(const auto &anchor : NamedAnchors) {
			if(anchor.name == data.Text()) {
				node.anchorMin = node.anchorMax = anchor.point;
				if(!pivotGiven)
					node.pivot = anchor.point;
				return;
			}
			known += (known.empty() ? "" : ", ") + std::string(anchor.name);
		}
		data.Report("unknown anchor '" + data.Text() + "' (known: " + known + ", stretch, or [x, y])");
	}

	// An unknown state name drops that whole entry, while an unknown key inside a known state is
	// only reported and the state is kept.
	void States(const DesignNode &data, UiLayout::Node &node) const
	{
		if(!data.ExpectObject())
			return;
		const auto &known = UiLayout::StateNames();
		for(const DesignNode &entry : data) {
			if(std::find(known.begin(), known.end(), entry.Key()) == known.end()) {
				std::string list;
				for(const auto &name : known)
					list += (list.empty() ? "" : ", ") + name;
				entry.Report("unknown state '" + entry.Key() + "' (known: " + list + ")");
				continue;
			}
			if(!entry.ExpectObject())
				continue;
			// Each look stays empty unless its key is given, which tells "not mentioned" apart
			// from a value such as alpha 0.
			UiLayout::State state;
			state.name = entry.Key();
			for(const DesignNode &look : entry) {
				const auto &key = look.Key();
				if(key == "picture")
					state.picture = names.Name(look, "picture");
				else if(key == "color")
					state.color = look.Colour();
				else if(key == "textColor")
					state.textColor = look.Colour();
				else if(key == "tint")
					state.tint = look.Colour();
				else if(key == "alpha")
					state.alpha = look.Float(0, 1, 1);
				else
					look.ReportUnknown();
			}
			node.states.push_back(state);
		}
	}

	// The caller stores whatever comes back, so "list": {} makes a list too, with no spacing or
	// padding. Negative values are accepted; a spacing of -8 asks for rows that overlap by 8.
	static UiLayout::List List(const DesignNode &data)
	{
		UiLayout::List list;
		if(!data.ExpectObject())
			return list;
		for(const DesignNode &child : data) {
			const auto &key = child.Key();
			if(key == "spacing")
				list.spacing = child.Float(-Pixels, Pixels, 0);
			else if(key == "paddingTop")
				list.paddingTop = child.Float(-Pixels, Pixels, 0);
			else if(key == "paddingBottom")
				list.paddingBottom = child.Float(-Pixels, Pixels, 0);
			else if(key == "paddingLeft")
				list.paddingLeft = child.Float(-Pixels, Pixels, 0);
			else if(key == "paddingRight")
				list.paddingRight = child.Float(-Pixels, Pixels, 0);
			else if(key == "scroll")
				list.scroll = child.Bool();
			else
				child.ReportUnknown();
		}
		return list;
	}

	// Fills two fields of the node, the settings and the item. The item is kept in a vector
	// because a Node cannot hold another Node by value.
	void Repeat(const DesignNode &data, UiLayout::Node &node)
	{
		if(!data.ExpectObject())
			return;
		data.Require({"item"});
		UiLayout::Repeat repeat;
		// The words for "direction" and "align" stand in the order of the enums they are cast to;
		// change one side and the other must follow.
		for(const DesignNode &child : data) {
			const auto &key = child.Key();
			if(key == "direction")
				repeat.direction = static_cast<UiLayout::Direction>(child.OneOf({"row", "column"}, 0));
			else if(key == "gap")
				repeat.gap = child.Float(-Pixels, Pixels, 0);
			else if(key == "align")
				repeat.align = static_cast<UiLayout::Align>(child.OneOf({"start", "center", "end"}, 0));
			else if(key == "item")
				node.repeatItem = {Read(child)};
			else
				child.ReportUnknown();
		}
		node.repeat = repeat;
	}

	// Any "image" key gives the widget an image, an empty object included, which then has the
	// defaults of ImageData.
	UiLayout::ImageData Image(const DesignNode &data) const
	{
		UiLayout::ImageData image;
		if(data.ExpectObject())
			for(const DesignNode &child : data) {
				const auto &key = child.Key();
				if(key == "picture")
					image.picture = names.Name(child, "picture");
				else if(key == "color")
					image.color = child.Colour(image.color);
				else if(key == "preserveAspect")
					image.preserveAspect = child.Bool();
				else if(key == "raycast")
					image.raycastTarget = child.Bool(true);
				else if(key == "slice")
					image.slice = Slice(child);
				else
					child.ReportUnknown();
			}
		return image;
	}

	static platform::Slice Slice(const DesignNode &data)
	{
		platform::Slice slice;
		if(!data.ExpectObject())
			return slice;
		data.Require({"size", "border"});
		for(const DesignNode &child : data) {
			if(child.Key() == "size")
				slice.size = child.Vector(1, Pixels, {});
			else if(child.Key() == "border") {
				// The box's four numbers are used here as left, top, right and bottom; its width
				// and height are the right and bottom borders, not an extent.
				auto border = child.Box(Pixels);
				if(border.x < 0 || border.y < 0)
					child.Report("a border is never negative");
				else
					slice.left = border.x, slice.top = border.y, slice.right = border.width, slice.bottom = border.height;
			}
			else
				child.ReportUnknown();
		}
		// Needs both keys, so it waits for the end of the loop. With a size of 96, borders of 24
		// and 24 pass and so do 48 and 48, which leave no middle; 50 and 50 make 100 and are
		// reported. The slice is returned either way.
		if(slice.left + slice.right > slice.size.x || slice.top + slice.bottom > slice.size.y)
			data.Report("the borders are wider than the picture's size");
		return slice;
	}

	// Both alignments are kept as the index of the word found, which BuildNode casts to the
	// platform's enums, so the words must stay in the order of those enums. A word that is not
	// known falls back to 1, the middle one.
	UiLayout::TextData Text(const DesignNode &data) const
	{
		UiLayout::TextData text;
		if(data.ExpectObject())
			for(const DesignNode &child : data) {
				const auto &key = child.Key();
				if(key == "key")
					text.key = names.Name(child, "text");
				else if(key == "value")
					text.value = child.Text();
				else if(key == "fontSize")
					text.fontSize = child.Float(1, 500, text.fontSize);
				else if(key == "color")
					text.color = child.Colour(text.color);
				else if(key == "align")
					text.alignment = child.OneOf({"left", "center", "right"}, 1);
				else if(key == "valign")
					text.verticalAlignment = child.OneOf({"top", "middle", "bottom"}, 1);
				else if(key == "bold")
					text.bold = child.Bool();
				else if(key == "wrap")
					text.wrap = child.Bool();
				else if(key == "shrinkToFit")
					text.shrinkToFit = child.Bool();
				else
					child.ReportUnknown();
			}
		return text;
	}

	// Gathers the picture names and text keys met on the way. It belongs to the caller and must
	// outlive the reader.
	platform::DesignReferences &names;
	// Each widget name with the key path where it first appears.
	std::map<std::string, std::string> seen;
};

} // namespace

// States accepts just these names. A name added here can be used in the data at once, but the
// button's tints in BuildNode come from "pressed" and "disabled" alone.
const std::vector<std::string> &UiLayout::StateNames()
{
	static const std::vector<std::string> names{"pressed", "disabled", "on", "off", "negative"};
	return names;
}

// The pointer goes into the node's own list, so it holds only while that list is unchanged.
const UiLayout::State *UiLayout::Node::FindState(const std::string &state) const
{
	for(const auto &candidate : states)
		if(candidate.name == state)
			return &candidate;
	return nullptr;
}

// The gathered names are dropped on return; a caller that wants to check that the pictures and
// texts exist calls Read with its own collector.
UiLayout UiLayout::Load(const std::filesystem::path &file)
{
	platform::DesignReport report;
	platform::DesignReferences names;
	UiLayout layout;
	if(auto root = platform::DesignNode::Load(file, file.filename().string(), report))
		layout = Read(*root, names);
	report.Log("");
	return layout;
}

UiLayout UiLayout::Parse(const std::string &text, const std::string &sourceName)
{
	platform::DesignReport report;
	platform::DesignReferences names;
	UiLayout layout;
	if(auto root = platform::DesignNode::Parse(text, sourceName, report))
		layout = Read(*root, names);
	report.Log("");
	return layout;
}

UiLayout UiLayout::Read(const platform::DesignNode &file, platform::DesignReferences &names)
{
	UiLayout layout;
	file.Require({"root"});
	NodeReader reader(names);
	// Only remembered during the loop: "clips" may come before "root" or "templates", and FindNode
	// would then search a half-read layout.
	std::optional<DesignNode> clips;
	for(const DesignNode &child : file) {
		if(child.Key() == "root")
			layout.root = reader.Read(child);
		else if(child.Key() == "templates") {
			if(child.ExpectList())
				for(const DesignNode &widget : child)
					layout.templates.push_back(reader.Read(widget));
		}
		else if(child.Key() == "clips")
			clips = child;
		else if(child.Key() == "settings") {
			if(child.ExpectObject())
				for(const DesignNode &setting : child) {
					// The kind of value picks the list: a number goes to `settings`, anything else
					// is read as a colour. Names are not checked here, so a misspelt one shows
					// only when Setting or ColorSetting finds nothing.
					if(setting.IsNumber())
						layout.settings.emplace_back(setting.Key(), setting.Float(-Pixels, Pixels, 0));
					else
						layout.colorSettings.emplace_back(setting.Key(), setting.Colour());
				}
		}
		else
			child.ReportUnknown();
	}
	// Last, so that a clip may name any widget of the file.
	if(clips)
		layout.clips = UiClips::Read(*clips, [&layout](const std::string &name) { return layout.FindNode(name) != nullptr; });
	return layout;
}

// Looks among the numbers only: a colour of the same name gives nothing, and the caller supplies
// its own default.
std::optional<float> UiLayout::Setting(const std::string &name) const
{
	for(const auto &[key, value] : settings)
		if(key == name)
			return value;
	return std::nullopt;
}

std::optional<platform::Color> UiLayout::ColorSetting(const std::string &name) const
{
	for(const auto &[key, value] : colorSettings)
		if(key == name)
			return value;
	return std::nullopt;
}

// The object keeps the name it was created with; the root node's name is not put on it, so Find
// knows it by its own. A second call on the same object would add the children again.
void UiLayout::Build(platform::GameObject &object, const TextCatalog &texts) const
{
	BuildNode(root, object, texts);
}

// The order matters: the image comes before the button that points to it, and the group before the
// states that may need one. A "repeat" row is left without its items until RepeatItems is called.
void UiLayout::BuildNode(const Node &node, platform::GameObject &object, const TextCatalog &texts)
{
	if(node.hasRect) {
		auto &rect = object.AddComponent<platform::RectTransform>();
		rect.fillsScreen = node.fillsScreen;
		rect.anchorMin = node.anchorMin;
		rect.anchorMax = node.anchorMax;
		rect.pivot = node.pivot;
		rect.anchoredPosition = node.position;
		rect.sizeDelta = node.size;
	}
	if(node.groupAlpha)
		object.AddComponent<platform::CanvasGroup>().alpha = *node.groupAlpha;
	platform::Image *image = nullptr;
	if(node.image) {
		image = &object.AddComponent<platform::Image>();
		image->picture = node.image->picture;
		image->color = node.image->color;
		image->preserveAspect = node.image->preserveAspect;
		image->raycastTarget = node.image->raycastTarget;
		image->slice = node.image->slice;
	}
	if(node.text) {
		auto &label = object.AddComponent<platform::Text>();
		label.text = node.text->value;
		label.fontSize = node.text->fontSize;
		label.color = node.text->color;
		label.alignment = static_cast<platform::TextAlignment>(node.text->alignment);
		label.verticalAlignment = static_cast<platform::TextVerticalAlignment>(node.text->verticalAlignment);
		label.bold = node.text->bold;
		label.wrap = node.text->wrap;
		label.shrinkToFit = node.text->shrinkToFit;
		// With a key, the catalogue's text replaces the "value" set above.
		if(!node.text->key.empty()) {
			auto &translated = object.AddComponent<TranslatedTextBehaviour>();
			translated.portugueseText = texts.Get(node.text->key, Language::Portuguese);
			translated.englishText = texts.Get(node.text->key, Language::English);
			translated.text = &label;
			// Shown at once too: a window made at run time is drawn before it starts.
			label.text = texts.Get(node.text->key, TranslationManager::GameLanguage());
		}
	}
	if(node.button) {
		auto &button = object.AddComponent<platform::Button>();
		// Stays null when the widget has no image of its own.
		button.targetGraphic = image;
		if(const auto *pressed = node.FindState("pressed"); pressed && pressed->tint)
			button.pressedColor = *pressed->tint;
		if(const auto *disabled = node.FindState("disabled"); disabled && disabled->tint)
			button.disabledColor = *disabled->tint;
	}
	if(!node.states.empty()) {
		// Asks whether an alpha is given, not whether it is above zero, so "alpha": 0 counts as
		// well.
		bool fades = std::any_of(node.states.begin(), node.states.end(), [](const State &state) { return state.alpha; });
		// A group made for "group" above is used again, so its alpha is kept.
		if(fades && !object.GetComponent<platform::CanvasGroup>())
			object.AddComponent<platform::CanvasGroup>();
		// The states are copied, so the component does not depend on the layout staying alive.
		object.AddComponent<UiStates>().states = node.states;
	}
	for(const auto &child : node.children)
		BuildNode(child, object.engine().CreateObject(child.name, &object), texts);
	if(node.list)
		BuildList(*node.list, object);
}

// Without "scroll" the widget itself lays out the rows. With it they go into a child, so that the
// widget can keep its own size as the window through which the growing child is seen.
void UiLayout::BuildList(const List &list, platform::GameObject &object)
{
	platform::GameObject *rows = &object;
	if(list.scroll) {
		// The rows hang from the top of the widget and grow downward.
		rows = &object.engine().CreateObject("content", &object);
		auto &rect = rows->AddComponent<platform::RectTransform>();
		rect.anchorMin = {0, 0};
		rect.anchorMax = {1, 0};
		rect.pivot = {0.5f, 0};
		// The anchors span the full width, so the rows are as wide as the widget; the height
		// starts at zero and is left to `fitContent`.
		rect.sizeDelta = {0, 0};
	}
	auto &layout = rows->AddComponent<platform::VerticalLayout>();
	layout.fitContent = true;
	layout.spacing = list.spacing;
	layout.paddingTop = list.paddingTop;
	layout.paddingBottom = list.paddingBottom;
	layout.paddingLeft = list.paddingLeft;
	layout.paddingRight = list.paddingRight;
	// The mask and the scrolling sit on the widget, not on the rows, because the clipping edge
	// must stay still while the content moves. The content's rectangle was added above, so it is
	// there to be found.
	if(list.scroll) {
		object.AddComponent<platform::RectMask>();
		object.AddComponent<platform::ScrollRect>().content = rows->GetComponent<platform::RectTransform>();
	}
}

// Only the templates themselves are searched, not the widgets inside them. Each call makes another
// copy, and when names repeat the first template is used.
platform::GameObject *UiLayout::BuildTemplate(const std::string &name, platform::GameObject &parent,
	const TextCatalog &texts) const
{
	for(const auto &node : templates)
		if(node.name == name) {
			auto &object = parent.engine().CreateObject(node.name, &parent);
			BuildNode(node, object, texts);
			return &object;
		}
	platform::Log::Warning("The layout has no template named '" + name + "'; the screen goes without it.");
	return nullptr;
}

// For a list inside a template, pass the object BuildTemplate gave back: from higher up, Find
// would stop at the first copy.
platform::GameObject *UiLayout::ListRows(platform::GameObject &root, const std::string &name) const
{
	const Node *node = FindNode(name);
	auto *object = Find(root, name);
	if(!node || !node->list || !object) {
		platform::Log::Warning("The layout has no list named '" + name + "'; its rows are left out.");
		return nullptr;
	}
	// The name must match the child BuildList creates.
	return node->list->scroll ? object->FindChild("content") : object;
}

// Searches the root tree first and then the templates, so it also finds widgets that have no
// object yet. The pointer goes into this layout and holds only while its nodes are unchanged.
const UiLayout::Node *UiLayout::FindNode(const std::string &name) const
{
	std::function<const Node *(const Node &)> find = [&](const Node &node) -> const Node * {
		if(node.name == name)
			return &node;
		// The repeated item is searched after the children, so names inside it can be found before
		// any copy is made.
		for(const auto *children : {&node.children, &node.repeatItem})
			for(const auto &child : *children)
				if(const auto *found = find(child))
					return found;
		return nullptr;
	};
	if(const auto *found = find(root))
		return found;
	for(const auto &node : templates)
		if(const auto *found = find(node))
			return found;
	return nullptr;
}

// Copies are added to what the row already holds; nothing is cleared, so a second call puts new
// items over the old ones.
std::vector<platform::GameObject *> UiLayout::RepeatItems(platform::GameObject &root, const std::string &row,
	std::size_t count, const TextCatalog &texts) const
{
	const Node *node = FindNode(row);
	auto *object = Find(root, row);
	if(!node || !node->repeat || node->repeatItem.empty() || !object) {
		platform::Log::Warning("The layout has no repeated row named '" + row + "'; its " + std::to_string(count)
			+ " items are left out.");
		return {};
	}
	const Node &item = node->repeatItem.front();
	const bool across = node->repeat->direction == Direction::Row;
	// Taken from the item's "size" in the layout, not from the built rectangle: an item that
	// stretches with size zero would advance by the gap alone.
	const float step = (across ? item.size.x : item.size.y) + node->repeat->gap;
	// The distance from the first item's place to the last one's. Items 132 wide with a gap of 24
	// step by 156, so three span 312: centred they stand at -156, 0 and 156, at the end at -312,
	// -156 and 0. The count becomes a float before 1 is taken off, as an unsigned zero would wrap
	// round.
	const float span = step * (static_cast<float>(count) - 1);
	const float start = node->repeat->align == Align::Center ? -span / 2
		: node->repeat->align == Align::End ? -span : 0;
	std::vector<platform::GameObject *> made;
	for(std::size_t i = 0; i < count; ++i) {
		// All copies have the same name, so Find reaches only the first; use the returned list,
		// which is in order, for the others.
		auto &copy = object->engine().CreateObject(item.name, object);
		BuildNode(item, copy, texts);
		if(auto *rect = copy.GetComponent<platform::RectTransform>()) {
			const float offset = start + step * static_cast<float>(i);
			// Added to the item's own "position", which shifts the whole row. An item without a
			// rectangle is made but not moved.
			rect->anchoredPosition += across ? platform::Vector2{offset, 0} : platform::Vector2{0, offset};
		}
		made.push_back(&copy);
	}
	return made;
}

// An object is tested before its children, so a parent wins over a descendant of the same name.
platform::GameObject *UiLayout::Find(platform::GameObject &root, const std::string &name)
{
	if(root.Name() == name)
		return &root;
	for(const auto &child : root.Children())
		if(auto *found = Find(*child, name))
			return found;
	return nullptr;
}
