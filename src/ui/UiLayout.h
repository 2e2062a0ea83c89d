#pragma once

#include "i18n/TextCatalog.h"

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
	};
	struct Node {
		std::string name;
		bool hasRect = false;
		platform::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
		platform::Vector2 position, size{100, 100};
		std::optional<ImageData> image;
		std::optional<TextData> text;
		std::optional<float> groupAlpha;
		bool button = false;
		std::vector<Node> children;
	};

	static UiLayout Read(const platform::DesignNode &file, platform::DesignReferences &names);
	static UiLayout Load(const std::filesystem::path &file);
	static UiLayout Parse(const std::string &json, const std::string &sourceName);

	// Gives `root` the root node's widgets and makes the children below it.
	// Fixed texts show the current language and follow it when the scene starts again.
	void Build(platform::GameObject &root, const TextCatalog &texts) const;

	// The first object of that name at or below `root`, depth first.
	static platform::GameObject *Find(platform::GameObject &root, const std::string &name);

	Node root;
	// Settings of the screen itself, outside the widget tree ("settings" in the file).
	std::optional<float> Setting(const std::string &name) const;
	std::optional<platform::Color> ColorSetting(const std::string &name) const;

private:
	static void BuildNode(const Node &node, platform::GameObject &object, const TextCatalog &texts);

	std::vector<std::pair<std::string, float>> settings;
	std::vector<std::pair<std::string, platform::Color>> colorSettings;
};
