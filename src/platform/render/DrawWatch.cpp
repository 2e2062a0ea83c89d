#include "platform/render/DrawWatch.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

namespace platform {
namespace {

bool SameTransform(const Transform &a, const Transform &b)
{
	return a.localPosition == b.localPosition && a.localScale == b.localScale && a.localRotation == b.localRotation;
}

} // namespace

DrawWatch::SpriteLook DrawWatch::SpriteLook::Of(const SpriteRenderer &sprite)
{
	return {sprite.sprite, sprite.size, sprite.color, sprite.sortingOrder};
}

bool DrawWatch::SpriteLook::Same(const SpriteRenderer &other) const
{
	return size == other.size && color == other.color && sortingOrder == other.sortingOrder && sprite == other.sprite;
}

DrawWatch::TextLook DrawWatch::TextLook::Of(const Text &text)
{
	return {text.text, text.color, text.outlineColor, text.fontSize, text.outlineWidth,
		static_cast<int>(text.alignment), static_cast<int>(text.verticalAlignment), text.sortingOrder, text.wrap,
		text.bold};
}

bool DrawWatch::TextLook::Same(const Text &other) const
{
	return color == other.color && outlineColor == other.outlineColor && fontSize == other.fontSize
		&& outlineWidth == other.outlineWidth && alignment == static_cast<int>(other.alignment)
		&& verticalAlignment == static_cast<int>(other.verticalAlignment) && sortingOrder == other.sortingOrder
		&& wrap == other.wrap && bold == other.bold && text == other.text;
}

DrawWatch::ImageLook DrawWatch::ImageLook::Of(const Image &image)
{
	return {image.picture, image.color, image.FillAmount(), image.preserveAspect};
}

bool DrawWatch::ImageLook::Same(const Image &other) const
{
	return color == other.color && fill == other.FillAmount() && preserveAspect == other.preserveAspect
		&& picture == other.picture;
}

DrawWatch::RectLook DrawWatch::RectLook::Of(const RectTransform &rect)
{
	return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

bool DrawWatch::RectLook::Same(const RectTransform &other) const
{
	return anchorMin == other.anchorMin && anchorMax == other.anchorMax && pivot == other.pivot
		&& anchoredPosition == other.anchoredPosition && sizeDelta == other.sizeDelta;
}

DrawWatch::LayoutLook DrawWatch::LayoutLook::Of(const VerticalLayout &layout)
{
	return {layout.spacing, layout.paddingTop, layout.paddingBottom, layout.paddingLeft, layout.paddingRight,
		layout.fitContent};
}

bool DrawWatch::LayoutLook::Same(const VerticalLayout &other) const
{
	return spacing == other.spacing && paddingTop == other.paddingTop && paddingBottom == other.paddingBottom
		&& paddingLeft == other.paddingLeft && paddingRight == other.paddingRight && fitContent == other.fitContent;
}

DrawWatch::CanvasLook DrawWatch::CanvasLook::Of(const Canvas &canvas)
{
	return {canvas.sortingOrder, canvas.keepToSafeArea};
}

bool DrawWatch::CanvasLook::Same(const Canvas &other) const
{
	return sortingOrder == other.sortingOrder && keepToSafeArea == other.keepToSafeArea;
}

DrawWatch::GroupLook DrawWatch::GroupLook::Of(const CanvasGroup &group)
{
	return {group.alpha, group.interactable, group.blocksRaycasts};
}

bool DrawWatch::GroupLook::Same(const CanvasGroup &other) const
{
	return alpha == other.alpha && interactable == other.interactable && blocksRaycasts == other.blocksRaycasts;
}

DrawWatch::CameraLook DrawWatch::CameraLook::Of(const Camera &camera)
{
	return {camera.orthographicSize, camera.backgroundColor};
}

bool DrawWatch::CameraLook::Same(const Camera &other) const
{
	return orthographicSize == other.orthographicSize && backgroundColor == other.backgroundColor;
}

DrawWatch::ButtonLook DrawWatch::ButtonLook::Of(const Button &button)
{
	return {button.CurrentTint(), button.targetGraphic};
}

bool DrawWatch::ButtonLook::Same(const Button &other) const
{
	return target == other.targetGraphic && tint == other.CurrentTint();
}

template <class T, class Look>
bool DrawWatch::Compare(const Engine &engine, std::vector<Look> &seen, bool refill)
{
	// Between changes of the scene's shape the engine lists the same
	// components in the same order, so the i-th seen is the i-th met.
	bool changed = refill;
	if(refill)
		seen.clear();
	std::size_t next = 0;
	engine.ForEachOfType<T>([&](const T &component, const Component &) {
		if(refill)
			seen.push_back(Look::Of(component));
		else if(next >= seen.size()) {
			seen.push_back(Look::Of(component));
			changed = true;
		}
		else if(!seen[next].Same(component)) {
			seen[next] = Look::Of(component);
			changed = true;
		}
		++next;
	});
	return changed;
}

bool DrawWatch::Changed(Engine &engine)
{
	bool refill = watched != &engine || structureVersion != engine.StructureVersion();
	watched = &engine;
	structureVersion = engine.StructureVersion();
	bool changed = engine.SceneChanged() || refill;
	engine.ClearSceneChanged();

	const auto &objects = engine.Objects();
	if(refill || transforms.size() != objects.size()) {
		transforms.clear();
		transforms.reserve(objects.size());
		for(const GameObject *object : objects)
			transforms.push_back(object->transform);
		changed = true;
	}
	else
		for(std::size_t i = 0; i < objects.size(); ++i) {
			// Cold objects: see Engine::ForEachOfType.
			if(i + 8 < objects.size())
				__builtin_prefetch(&objects[i + 8]->transform);
			if(!SameTransform(transforms[i], objects[i]->transform)) {
				transforms[i] = objects[i]->transform;
				changed = true;
			}
		}
	// Every comparison runs, so that every seen value is brought up to date.
	changed |= Compare<SpriteRenderer>(engine, sprites, refill);
	changed |= Compare<Text>(engine, texts, refill);
	changed |= Compare<Image>(engine, images, refill);
	changed |= Compare<RectTransform>(engine, rects, refill);
	changed |= Compare<VerticalLayout>(engine, layouts, refill);
	changed |= Compare<Canvas>(engine, canvases, refill);
	changed |= Compare<CanvasGroup>(engine, groups, refill);
	changed |= Compare<Camera>(engine, cameras, refill);
	changed |= Compare<Button>(engine, buttons, refill);
	return changed;
}

} // namespace platform
