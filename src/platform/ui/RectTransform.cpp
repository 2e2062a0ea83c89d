/*
 * Works out screen rectangles from the top of the tree down. ScreenRect collects the objects from
 * its own up to the nearest Canvas, then runs Resolve over them in reverse, handing each rectangle
 * and the accumulated scale to the next. RectIn does the anchor arithmetic for one object.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Canvas.h"

#include <vector>

namespace platform {

void RectTransform::Stretch()
{
	anchorMin = {0, 0};
	anchorMax = {1, 1};
	pivot = {0.5f, 0.5f};
	anchoredPosition = Vector2{};
	sizeDelta = Vector2{};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size)
{
	anchorMin = anchorMax = anchor;
	anchoredPosition = position;
	sizeDelta = size;
}

Rect RectTransform::RectIn(Rect parent, float scale) const
{
	Vector2 low{parent.x + anchorMin->x * parent.width, parent.y + anchorMin->y * parent.height};
	Vector2 high{parent.x + anchorMax->x * parent.width, parent.y + anchorMax->y * parent.height};
	// In a 720 by 1280 parent at the origin, the default anchors and pivot give a point at (360,
	// 640); a `sizeDelta` of 100 by 100 then yields the rectangle (310, 590, 100, 100).
	Vector2 size = (high - low) + sizeDelta * scale;
	Vector2 pivotAt{low.x + (high.x - low.x) * pivot->x + anchoredPosition->x * scale,
		low.y + (high.y - low.y) * pivot->y + anchoredPosition->y * scale};
	return {pivotAt.x - pivot->x * size.x, pivotAt.y - pivot->y * size.y, size.x, size.y};
}

Rect RectTransform::ReferenceScreen()
{
	return Viewport::Current().Screen();
}

Rect Canvas::Area() const
{
	return keepToSafeArea ? Viewport::Current().SafeScreen() : Viewport::Current().Screen();
}

Rect RectTransform::Resolve(const GameObject &object, Rect parent, float &scale)
{
	// A canvas starts afresh: the parent's rectangle, the incoming scale and its own localScale
	// have no effect on it.
	if(const auto *canvas = object.GetComponent<Canvas>()) {
		scale = 1;
		return canvas->Area();
	}
	const auto *own = object.GetComponent<RectTransform>();
	Rect rect = !own ? parent : own->fillsScreen ? ReferenceScreen() : own->RectIn(parent, scale);
	Vector2 pivot = own ? own->pivot.Get() : Vector2{0.5f, 0.5f};
	float scaleX = object.transform.localScale->x;
	float scaleY = object.transform.localScale->y;
	// The pivot point stays put: x 310 and width 100 with pivot 0.5 and scale 2 become x 260 and
	// width 200.
	if(scaleX != 1 || scaleY != 1) {
		Vector2 pivotAt{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
		rect.width *= scaleX;
		rect.height *= scaleY;
		rect.x = pivotAt.x - pivot.x * rect.width;
		rect.y = pivotAt.y - pivot.y * rect.height;
	}
	scale *= scaleY;
	return rect;
}

Rect RectTransform::ScreenRect() const
{
	std::vector<const GameObject *> chain;
	for(const GameObject *at = &gameObject(); at; at = at->Parent()) {
		chain.push_back(at);
		if(at->GetComponent<Canvas>())
			break;
	}
	Rect rect = ReferenceScreen();
	float scale = 1;
	for(auto it = chain.rbegin(); it != chain.rend(); ++it)
		rect = Resolve(**it, rect, scale);
	return rect;
}

} // namespace platform
