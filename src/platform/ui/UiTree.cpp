/*
 * Walks the active objects under each outermost canvas, handing every visitor a node whose
 * rectangle, opacity, flags and clip are worked out from its parent's. Raycast is one such
 * visitor: it keeps the last graphic that matches, then climbs from it to find who takes the
 * press. The result therefore depends on the visiting order being the drawing order.
 */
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

// Rectangles that do not meet give a zero size, never a negative one: x from 0 to 10 against 20 to
// 30 gives left 20, width 0.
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
	// Runs before the rectangle is resolved, since a fitting layout changes this object's own
	// height as well as its rows.
	if(auto *layout = object.GetComponent<VerticalLayout>())
		layout->Apply();
	// A copy, so what this object changes reaches its children but not its siblings.
	UiNode node = parent;
	node.object = &object;
	node.rect = RectTransform::Resolve(object, parent.rect, node.scale);
	if(object.GetComponent<RectMask>())
		node.clip = node.clip ? Intersection(*node.clip, node.rect) : node.rect;
	if(const auto *group = object.GetComponent<CanvasGroup>()) {
		// Groups multiply: 0.5 inside 0.5 gives 0.25.
		node.alpha *= group->alpha;
		node.interactable = node.interactable && group->interactable;
		node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
	}
	visit(node);
	// By index, holding each child: a visitor may add children (they are met
	// too) but removes none, since destruction waits for the frame's end.
	const auto &children = object.Children();
	for(std::size_t i = 0; i < children.size(); ++i) {
		GameObject &child = *children[i];
		VisitNode(child, node, visit);
	}
}

} // namespace

std::vector<Canvas *> UiTree::CanvasesInOrder(const Engine &engine)
{
	// The engine lists the canvases as they come and go: no walk of the scene.
	std::vector<Canvas *> canvases;
	engine.ForEachOfType<Canvas>([&canvases](Canvas &canvas, const Component &) {
		// A nested canvas is left out because the walk from the outer one already reaches its
		// object; listing it too would visit it twice.
		if(canvas.gameObject().ActiveInHierarchy() && !UnderAnotherCanvas(canvas.gameObject()))
			canvases.push_back(&canvas);
	});
	std::sort(canvases.begin(), canvases.end(), [&engine](const Canvas *a, const Canvas *b) {
		if(a->sortingOrder != b->sortingOrder)
			return a->sortingOrder < b->sortingOrder;
		// Canvases on one object have no tree order between them, so their creation order decides.
		if(&a->gameObject() == &b->gameObject())
			return a->CreationOrder() < b->CreationOrder();
		return engine.TreeOrderBefore(a->gameObject(), b->gameObject());
	});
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
		// Later nodes, and later components of one node, overwrite earlier ones, which leaves the
		// topmost.
		for(const auto &component : node.object->Components())
			if(auto *graphic = ComponentType::Cast<Graphic>(*component); graphic && graphic->raycastTarget
				&& !graphic->IsDestroyed())
				topmost = graphic;
	});
	UiHit hit;
	hit.graphic = topmost;
	if(!topmost)
		return hit;
	// The canvas's own object may still be the target; the climb stops only after asking it.
	for(GameObject *at = &topmost->gameObject(); at && !hit.target; at = at->Parent()) {
		hit.target = at->GetComponent<PointerTarget>();
		if(at->GetComponent<Canvas>())
			break;
	}
	return hit;
}

} // namespace platform
