#include "ui/UiLayout.h"

#include "i18n/TranslatedTextBehaviour.h"
#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

struct Reader {
	std::string source;

	void Problem(const std::string &where, const std::string &what) const
	{
		platform::Log::Warning(source + " " + where + ": " + what);
	}

	void CheckKeys(const json &object, const std::set<std::string> &known, const std::string &where) const
	{
		for(const auto &[key, value] : object.items())
			if(!known.contains(key))
				Problem(where, "unknown key '" + key + "' (ignored)");
	}

	std::optional<platform::Vector2> Pair(const json &object, const char *key, const std::string &where) const
	{
		auto found = object.find(key);
		if(found == object.end())
			return std::nullopt;
		if(!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number()) {
			Problem(where, std::string("'") + key + "' must be two numbers");
			return std::nullopt;
		}
		return platform::Vector2{(*found)[0].get<float>(), (*found)[1].get<float>()};
	}

	std::optional<platform::Color> Colour(const json &value, const std::string &where) const
	{
		// "#rrggbb" or "#rrggbbaa".
		if(value.is_string()) {
			std::string text = value.get<std::string>();
			if(text.size() == 7 || text.size() == 9) {
				if(text[0] == '#') {
					try {
						auto channel = [&](std::size_t at) {
							return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
						};
						return platform::Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
					}
					catch(const std::exception &) {
					}
				}
			}
		}
		Problem(where, "a colour must read \"#rrggbb\" or \"#rrggbbaa\"");
		return std::nullopt;
	}

	template <class T>
	T Value(const json &object, const char *key, T fallback, const std::string &where) const
	{
		auto found = object.find(key);
		if(found == object.end())
			return fallback;
		try {
			return found->get<T>();
		}
		catch(const json::exception &) {
			Problem(where, std::string("'") + key + "' has the wrong kind of value");
			return fallback;
		}
	}

	int Alignment(const json &object, const char *key, const char *const names[3], const std::string &where) const
	{
		std::string value = Value<std::string>(object, key, names[1], where);
		for(int i = 0; i < 3; ++i)
			if(value == names[i])
				return i;
		Problem(where, std::string("'") + key + "' must be " + names[0] + ", " + names[1] + " or " + names[2]);
		return 1;
	}

	UiLayout::Node ReadNode(const json &data, const std::string &parentPath) const
	{
		UiLayout::Node node;
		node.name = data.is_object() ? Value<std::string>(data, "name", "", parentPath) : "";
		std::string where = parentPath + "/" + (node.name.empty() ? "?" : node.name);
		if(!data.is_object()) {
			Problem(where, "a widget must be an object");
			return node;
		}
		if(node.name.empty())
			Problem(where, "a widget needs a name");
		CheckKeys(data, {"name", "anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "stretch", "image",
			"text", "group", "button", "children", "comment"}, where);

		if(Value<bool>(data, "stretch", false, where)) {
			node.hasRect = true;
			node.anchorMin = {0, 0};
			node.anchorMax = {1, 1};
			node.size = {0, 0};
		}
		if(auto anchor = Pair(data, "anchor", where))
			node.anchorMin = node.anchorMax = *anchor, node.hasRect = true;
		for(auto [key, field] : {std::pair{"anchorMin", &node.anchorMin}, std::pair{"anchorMax", &node.anchorMax},
				std::pair{"pivot", &node.pivot}, std::pair{"position", &node.position}, std::pair{"size", &node.size}})
			if(auto value = Pair(data, key, where))
				*field = *value, node.hasRect = true;

		if(auto found = data.find("image"); found != data.end() && found->is_object()) {
			UiLayout::ImageData image;
			std::string at = where + " image";
			CheckKeys(*found, {"picture", "color", "preserveAspect", "raycast"}, at);
			image.picture = Value<std::string>(*found, "picture", "", at);
			if(auto colour = found->find("color"); colour != found->end())
				image.color = Colour(*colour, at).value_or(image.color);
			image.preserveAspect = Value<bool>(*found, "preserveAspect", false, at);
			image.raycastTarget = Value<bool>(*found, "raycast", true, at);
			node.image = image;
		}
		if(auto found = data.find("text"); found != data.end() && found->is_object()) {
			static const char *const horizontal[3] = {"left", "center", "right"};
			static const char *const vertical[3] = {"top", "middle", "bottom"};
			UiLayout::TextData text;
			std::string at = where + " text";
			CheckKeys(*found, {"key", "value", "fontSize", "color", "align", "valign", "bold", "wrap"}, at);
			text.key = Value<std::string>(*found, "key", "", at);
			text.value = Value<std::string>(*found, "value", "", at);
			text.fontSize = Value<float>(*found, "fontSize", text.fontSize, at);
			if(auto colour = found->find("color"); colour != found->end())
				text.color = Colour(*colour, at).value_or(text.color);
			text.alignment = Alignment(*found, "align", horizontal, at);
			text.verticalAlignment = Alignment(*found, "valign", vertical, at);
			text.bold = Value<bool>(*found, "bold", false, at);
			text.wrap = Value<bool>(*found, "wrap", false, at);
			node.text = text;
		}
		if(auto found = data.find("group"); found != data.end() && found->is_object()) {
			CheckKeys(*found, {"alpha"}, where + " group");
			node.groupAlpha = Value<float>(*found, "alpha", 1, where + " group");
		}
		node.button = Value<bool>(data, "button", false, where);
		if(auto found = data.find("children"); found != data.end()) {
			if(found->is_array())
				for(const auto &child : *found)
					node.children.push_back(ReadNode(child, where));
			else
				Problem(where, "'children' must be a list");
		}
		return node;
	}
};

} // namespace

UiLayout UiLayout::Load(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	if(!in) {
		platform::Log::Error("The layout " + file.string() + " cannot be read; its screen is left empty.");
		return {};
	}
	std::ostringstream text;
	text << in.rdbuf();
	return Parse(text.str(), file.filename().string());
}

UiLayout UiLayout::Parse(const std::string &text, const std::string &sourceName)
{
	UiLayout layout;
	json data;
	try {
		data = json::parse(text);
	}
	catch(const json::exception &problem) {
		platform::Log::Error("The layout " + sourceName + " is not valid JSON (" + problem.what() + "); its screen is left empty.");
		return layout;
	}
	Reader reader{sourceName};
	if(!data.is_object()) {
		reader.Problem("", "a layout must be an object with a \"root\" widget");
		return layout;
	}
	reader.CheckKeys(data, {"root", "settings", "comment"}, "");
	if(auto found = data.find("settings"); found != data.end() && found->is_object())
		for(const auto &[key, value] : found->items()) {
			if(value.is_number())
				layout.settings.emplace_back(key, value.get<float>());
			else if(auto colour = reader.Colour(value, "settings " + key))
				layout.colorSettings.emplace_back(key, *colour);
		}
	if(auto found = data.find("root"); found != data.end())
		layout.root = reader.ReadNode(*found, "");
	else
		reader.Problem("", "there is no \"root\" widget");
	return layout;
}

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

void UiLayout::Build(platform::GameObject &object, const TextCatalog &texts) const
{
	BuildNode(root, object, texts);
}

void UiLayout::BuildNode(const Node &node, platform::GameObject &object, const TextCatalog &texts)
{
	if(node.hasRect) {
		auto &rect = object.AddComponent<platform::RectTransform>();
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
		button.targetGraphic = image;
	}
	for(const auto &child : node.children)
		BuildNode(child, object.engine().CreateObject(child.name, &object), texts);
}

platform::GameObject *UiLayout::Find(platform::GameObject &root, const std::string &name)
{
	if(root.Name() == name)
		return &root;
	for(const auto &child : root.Children())
		if(auto *found = Find(*child, name))
			return found;
	return nullptr;
}
