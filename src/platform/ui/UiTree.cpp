#include "platform/ui/UiTree.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace platform {
namespace {

Rect Intersection(Rect a, Rect b)
{
	float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
	float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
	return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool UnderAnotherCanvas(const GameObject &object)
{
	for(const GameObject *at = object.Parent(); at; at = at->Parent())
		if(at->GetComponent<Canvas>())
			return true;
	return false;
}

void VisitNode(GameObject &object, const UiNode &parent, const std::function<void(const UiNode &)> &visit)
{
	if(object.IsDestroyed() || !object.ActiveSelf())
		return;
	if(auto *layout = object.GetComponent<VerticalLayout>())
		layout->Apply();
	UiNode node = parent;
	node.object = &object;
	node.rect = RectTransform::Resolve(object, parent.rect, node.scale);
	if(object.GetComponent<RectMask>())
		node.clip = node.clip ? Intersection(*node.clip, node.rect) : node.rect;
	if(const auto *group = object.GetComponent<CanvasGroup>()) {
		node.alpha *= group->alpha;
		node.interactable = node.interactable && group->interactable;
		node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
	}
	visit(node);
	// Children may be added by the visitor's callers later; walk a copy.
	auto children = object.Children();
	for(const auto &child : children)
		VisitNode(*child, node, visit);
}

} // namespace

std::vector<Canvas *> UiTree::CanvasesInOrder(const Engine &engine)
{
	auto canvases = engine.FindObjectsOfType<Canvas>();
	std::erase_if(canvases, [](const Canvas *canvas) { return UnderAnotherCanvas(canvas->gameObject()); });
	std::stable_sort(canvases.begin(), canvases.end(),
		[](const Canvas *a, const Canvas *b) { return a->sortingOrder < b->sortingOrder; });
	return canvases;
}

void UiTree::Visit(const Engine &engine, const std::function<void(const UiNode &)> &visit)
{
	UiNode screen;
	screen.rect = RectTransform::ReferenceScreen();
	for(Canvas *canvas : CanvasesInOrder(engine))
		VisitNode(canvas->gameObject(), screen, visit);
}

UiHit UiTree::Raycast(const Engine &engine, Vector2 point)
{
	Graphic *topmost = nullptr;
	Visit(engine, [&](const UiNode &node) {
		if(!node.blocksRaycasts || !node.rect.Contains(point) || (node.clip && !node.clip->Contains(point)))
			return;
		for(const auto &component : node.object->Components())
			if(auto *graphic = dynamic_cast<Graphic *>(component.get()); graphic && graphic->raycastTarget
				&& !graphic->IsDestroyed())
				topmost = graphic;
	});
	UiHit hit;
	hit.graphic = topmost;
	if(!topmost)
		return hit;
	for(GameObject *at = &topmost->gameObject(); at && !hit.target; at = at->Parent()) {
		hit.target = at->GetComponent<PointerTarget>();
		if(at->GetComponent<Canvas>())
			break;
	}
	return hit;
}

} // namespace platform
