#include "platform/render/DrawList.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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

bool InCanvas(const GameObject &object)
{
	for(const GameObject *at = &object; at; at = at->Parent())
		if(at->GetComponent<Canvas>())
			return true;
	return false;
}

float WorldRotation(const GameObject &object)
{
	float degrees = 0;
	for(const GameObject *at = &object; at; at = at->Parent())
		degrees += at->transform.localRotation;
	return degrees;
}

// Off the reference screen by more than its own diagonal (so rotation cannot
// bring it back): not worth a draw call.
bool OffScreen(const Rect &rect)
{
	float margin = std::hypot(rect.width, rect.height);
	return rect.x > Viewport::referenceWidth + margin || rect.y > Viewport::referenceHeight + margin
		|| rect.x + rect.width < -margin || rect.y + rect.height < -margin;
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

void AddWorld(const Engine &engine, const Camera &camera, std::vector<DrawCommand> &out)
{
	struct Item {
		int order;
		DrawCommand command;
	};
	std::vector<Item> items;
	float pixelsPerUnit = camera.PixelsPerUnit();
	for(const SpriteRenderer *sprite : engine.FindObjectsOfType<SpriteRenderer>()) {
		if(sprite->color.a <= 0 || InCanvas(sprite->gameObject()))
			continue;
		const GameObject &object = sprite->gameObject();
		Vector3 scale = object.WorldScale();
		Vector2 centre = camera.WorldToScreenPoint(object.WorldPosition().XY());
		float width = std::abs(sprite->size.x * scale.x) * pixelsPerUnit;
		float height = std::abs(sprite->size.y * scale.y) * pixelsPerUnit;
		DrawCommand command;
		command.kind = sprite->sprite.empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Picture;
		command.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
		if(OffScreen(command.rect))
			continue;
		command.color = sprite->color;
		command.picture = sprite->sprite;
		command.rotation = -WorldRotation(object);
		items.push_back({sprite->sortingOrder, std::move(command)});
	}
	for(const Text *text : engine.FindObjectsOfType<Text>()) {
		if(text->color.a <= 0 || text->text.empty() || InCanvas(text->gameObject()))
			continue;
		const GameObject &object = text->gameObject();
		Vector2 centre = camera.WorldToScreenPoint(object.WorldPosition().XY());
		DrawCommand command;
		command.kind = DrawCommand::Kind::Text;
		command.rect = {centre.x, centre.y, 0, 0};
		command.color = text->color;
		command.text = text->text;
		command.fontSize = text->fontSize * std::abs(object.WorldScale().y) * pixelsPerUnit;
		command.bold = text->bold;
		command.alignment = TextAlignment::Center;
		items.push_back({text->sortingOrder, std::move(command)});
	}
	std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.order < b.order; });
	for(auto &item : items)
		out.push_back(std::move(item.command));
}

void AddInterface(const Engine &engine, std::vector<DrawCommand> &out)
{
	UiTree::Visit(engine, [&out](const UiNode &node) {
		for(const auto &component : node.object->Components()) {
			if(component->IsDestroyed())
				continue;
			if(const auto *image = dynamic_cast<const Image *>(component.get())) {
				DrawCommand command;
				command.color = Multiply(image->color, ButtonTint(*image));
				command.color.a *= node.alpha;
				if(command.color.a <= 0 || image->FillAmount() <= 0)
					continue;
				command.kind = image->picture.empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Picture;
				command.rect = node.rect;
				command.picture = image->picture;
				command.fill = image->FillAmount();
				command.preserveAspect = image->preserveAspect;
				out.push_back(std::move(command));
			}
			else if(const auto *text = dynamic_cast<const Text *>(component.get())) {
				DrawCommand command;
				command.color = Multiply(text->color, ButtonTint(*text));
				command.color.a *= node.alpha;
				if(command.color.a <= 0 || text->text.empty())
					continue;
				command.kind = DrawCommand::Kind::Text;
				command.rect = node.rect;
				command.text = text->text;
				command.fontSize = text->fontSize * node.scale;
				command.alignment = text->alignment;
				command.verticalAlignment = text->verticalAlignment;
				command.wrap = text->wrap;
				command.bold = text->bold;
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
