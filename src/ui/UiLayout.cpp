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

#include "platform/design/DesignReferences.h"

namespace {

using platform::DesignNode;

// Reference pixels: far beyond any screen, so only a slip of the pen is refused.
constexpr float Pixels = 10000;

class NodeReader {
public:
	explicit NodeReader(platform::DesignReferences &names) : names(names) {}

	UiLayout::Node Read(const DesignNode &data) const
	{
		UiLayout::Node node;
		if(!data.ExpectObject())
			return node;
		data.Require({"name"});
		for(const DesignNode &child : data) {
			const auto &key = child.Key();
			if(key == "name")
				node.name = child.Name();
			else if(key == "stretch") {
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
						if(setting.Key() == "alpha")
							node.groupAlpha = setting.Float(0, 1, 1);
						else
							setting.ReportUnknown();
					}
			}
			else if(key == "button")
				node.button = child.Bool();
			else if(key == "children") {
				if(child.ExpectList())
					for(const DesignNode &widget : child)
						node.children.push_back(Read(widget));
			}
			else
				child.ReportUnknown();
		}
		return node;
	}

private:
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
				else
					child.ReportUnknown();
			}
		return image;
	}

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
				else
					child.ReportUnknown();
			}
		return text;
	}

	platform::DesignReferences &names;
};

} // namespace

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
	for(const DesignNode &child : file) {
		if(child.Key() == "root")
			layout.root = NodeReader(names).Read(child);
		else if(child.Key() == "settings") {
			if(child.ExpectObject())
				for(const DesignNode &setting : child) {
					if(setting.IsNumber())
						layout.settings.emplace_back(setting.Key(), setting.Float(-Pixels, Pixels, 0));
					else
						layout.colorSettings.emplace_back(setting.Key(), setting.Colour());
				}
		}
		else
			child.ReportUnknown();
	}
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
