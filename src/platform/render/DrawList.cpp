#include "platform/render/DrawList.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Color Multiply(Color a, Color b)
{
	return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Off the reference screen by more than `margin` on some side: not worth a
// draw call.
bool OffScreen(const Rect &rect, float margin)
{
	Vector2 screen = Viewport::Current().size;
	return rect.x > screen.x + margin || rect.y > screen.y + margin
		|| rect.x + rect.width < -margin || rect.y + rect.height < -margin;
}

// A picture by more than its own diagonal, so rotation cannot bring it back.
bool OffScreen(const Rect &rect)
{
	return OffScreen(rect, std::hypot(rect.width, rect.height));
}

// How far a text's glyphs may reach out of its rectangle (or, in the world,
// from its centre) in reference pixels, without laying it out: no glyph is
// wider than one and a half font sizes, every character takes a byte at
// least, and wrapped it has no more lines than bytes. Generous for long texts,
// close for the short labels the map is full of.
float TextReach(const Text &text, float fontSize, float outlineWidth)
{
	return fontSize * (1.5f * static_cast<float>(text.text->size()) + 2) + outlineWidth;
}

bool Disjoint(const Rect &a, const Rect &b)
{
	return a.x > b.x + b.width || b.x > a.x + a.width || a.y > b.y + b.height || b.y > a.y + a.height;
}

// A widget that cannot show: wholly off the screen, or outside its mask.
bool Hidden(const Rect &rect, float reach, const std::optional<Rect> &clip)
{
	if(OffScreen(rect, reach))
		return true;
	Rect reached{rect.x - reach, rect.y - reach, rect.width + 2 * reach, rect.height + 2 * reach};
	return clip && Disjoint(reached, *clip);
}

// The tint a button puts on the graphic it drives, white when none does.
Color ButtonTint(const Graphic &graphic)
{
	for(const GameObject *at = &graphic.gameObject(); at; at = at->Parent()) {
		if(const auto *button = at->GetComponent<Button>()) {
			const Graphic *target = button->targetGraphic;
			if(!target && at == &graphic.gameObject())
				target = at->GetComponent<Image>();
			if(target == &graphic)
				return button->CurrentTint();
		}
		if(at->GetComponent<Canvas>())
			break;
	}
	return {};
}

struct WorldItem {
	int order;
	std::size_t index;
};

// One walk of the scene for sprites and world texts; canvases and what lies
// under them are the UI's, so the walk does not go into them. A group's alpha
// fades the world pictures below it as it fades widgets (a layer of map
// arrows shown and hidden as one).
void CollectWorld(const GameObject &object, const Camera &camera, float pixelsPerUnit, float parentRotation,
	float parentAlpha, std::vector<WorldItem> &items, std::vector<DrawCommand> &commands)
{
	if(object.IsDestroyed() || !object.ActiveSelf() || object.GetComponent<Canvas>())
		return;
	float alpha = parentAlpha;
	if(const auto *group = object.GetComponent<CanvasGroup>())
		alpha *= group->alpha;
	if(alpha <= 0)
		return;
	float rotation = parentRotation + object.transform.localRotation;
	for(const auto &component : object.Components()) {
		if(component->IsDestroyed())
			continue;
		if(const auto *sprite = ComponentType::Cast<SpriteRenderer>(*component)) {
			if(sprite->color->a <= 0)
				continue;
			Vector3 scale = object.WorldScale();
			Vector2 centre = camera.WorldToScreenPoint(object.WorldPosition().XY());
			float width = std::abs(sprite->size->x * scale.x) * pixelsPerUnit;
			float height = std::abs(sprite->size->y * scale.y) * pixelsPerUnit;
			Rect rect{centre.x - width / 2, centre.y - height / 2, width, height};
			if(OffScreen(rect))
				continue;
			DrawCommand &command = commands.emplace_back();
			command.kind = sprite->sprite->empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Picture;
			command.rect = rect;
			command.color = sprite->color;
			command.color.a *= alpha;
			command.picture = sprite->sprite;
			command.rotation = -rotation;
			items.push_back({sprite->sortingOrder, commands.size() - 1});
		}
		else if(const auto *text = ComponentType::Cast<Text>(*component)) {
			if(text->color->a <= 0 || text->text->empty())
				continue;
			Vector2 centre = camera.WorldToScreenPoint(object.WorldPosition().XY());
			float scale = std::abs(object.WorldScale().y) * pixelsPerUnit;
			float fontSize = text->fontSize * scale, outlineWidth = text->outlineWidth * scale;
			if(OffScreen({centre.x, centre.y, 0, 0}, TextReach(*text, fontSize, outlineWidth)))
				continue;
			DrawCommand &command = commands.emplace_back();
			command.kind = DrawCommand::Kind::Text;
			command.rect = {centre.x, centre.y, 0, 0};
			command.color = text->color;
			command.color.a *= alpha;
			command.text = text->text;
			command.fontSize = fontSize;
			command.outlineWidth = outlineWidth;
			command.outlineColor = text->outlineColor;
			command.outlineColor.a *= alpha;
			command.bold = text->bold;
			command.alignment = TextAlignment::Center;
			items.push_back({text->sortingOrder, commands.size() - 1});
		}
	}
	for(const auto &child : object.Children())
		CollectWorld(*child, camera, pixelsPerUnit, rotation, alpha, items, commands);
}

void AddWorld(const Engine &engine, const Camera &camera, std::vector<DrawCommand> &out)
{
	std::vector<WorldItem> items;
	std::vector<DrawCommand> commands;
	float pixelsPerUnit = camera.PixelsPerUnit();
	for(const Scene *scene : {engine.ActiveScene(), engine.PersistentScene()})
		if(scene)
			for(const auto &root : scene->Roots())
				CollectWorld(*root, camera, pixelsPerUnit, 0, 1, items, commands);
	// Sort the small items, then move each command once.
	std::stable_sort(items.begin(), items.end(), [](const WorldItem &a, const WorldItem &b) { return a.order < b.order; });
	out.reserve(out.size() + items.size());
	for(const auto &item : items)
		out.push_back(std::move(commands[item.index]));
}

void AddInterface(const Engine &engine, std::vector<DrawCommand> &out)
{
	UiTree::Visit(engine, [&out](const UiNode &node) {
		for(const auto &component : node.object->Components()) {
			if(component->IsDestroyed())
				continue;
			if(const auto *image = ComponentType::Cast<Image>(*component)) {
				DrawCommand command;
				command.color = Multiply(image->color, ButtonTint(*image));
				command.color.a *= node.alpha;
				if(command.color.a <= 0 || image->FillAmount() <= 0 || Hidden(node.rect, 0, node.clip))
					continue;
				command.kind = image->picture->empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Picture;
				command.rect = node.rect;
				command.picture = image->picture;
				command.fill = image->FillAmount();
				command.preserveAspect = image->preserveAspect;
				command.slice = image->slice;
				command.clip = node.clip;
				out.push_back(std::move(command));
			}
			else if(const auto *text = ComponentType::Cast<Text>(*component)) {
				DrawCommand command;
				command.color = Multiply(text->color, ButtonTint(*text));
				command.color.a *= node.alpha;
				if(command.color.a <= 0 || text->text->empty()
					|| Hidden(node.rect, TextReach(*text, text->fontSize * node.scale, text->outlineWidth * node.scale),
						node.clip))
					continue;
				command.kind = DrawCommand::Kind::Text;
				command.rect = node.rect;
				command.text = text->text;
				command.fontSize = text->fontSize * node.scale;
				command.alignment = text->alignment;
				command.verticalAlignment = text->verticalAlignment;
				command.wrap = text->wrap;
				command.shrinkToFit = text->shrinkToFit;
				command.bold = text->bold;
				command.outlineWidth = text->outlineWidth * node.scale;
				command.outlineColor = text->outlineColor;
				command.outlineColor.a *= node.alpha;
				command.clip = node.clip;
				out.push_back(std::move(command));
			}
		}
	});
}

} // namespace

DrawList DrawList::Build(const Engine &engine)
{
	DrawList list;
	if(const Camera *camera = engine.FindObjectOfType<Camera>()) {
		list.background = camera->backgroundColor;
		AddWorld(engine, *camera, list.commands);
	}
	AddInterface(engine, list.commands);
	return list;
}

} // namespace platform
