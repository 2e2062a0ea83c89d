/*
 * Turns the frame's touches into presses, drags, releases and taps, through one Capture per finger
 * held in `captures`. Route drops stale captures, lets Press choose the receiver of a touch that
 * began, updates the capture of one that goes on, and hands an ended one to Release. The UI is
 * asked first; map objects are searched only when no graphic was hit. After the press, receivers
 * are reached through their Refs, with a null check at each use.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

// A map object under a group that lets presses through is not there for
// presses (a hidden layer of arrows over the properties); one under a group
// that is not interactable takes the press but hears nothing of it.
bool LetsPressesThrough(const GameObject &object)
{
	// One group with `blocksRaycasts` off anywhere up the chain is enough; a blocking group nearer
	// the object does not undo it.
	for(const GameObject *at = &object; at; at = at->Parent())
		if(const auto *group = at->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
			return true;
	return false;
}

bool Interactable(const GameObject &object)
{
	for(const GameObject *at = &object; at; at = at->Parent())
		if(const auto *group = at->GetComponent<CanvasGroup>(); group && !group->interactable)
			return false;
	return true;
}

MapTapTarget *MapObjectAt(const Engine &engine, Vector2 screen)
{
	const Camera *camera = engine.FindObjectOfType<Camera>();
	if(!camera)
		return nullptr;
	Vector2 world = camera->ScreenToWorldPoint(screen);
	MapTapTarget *best = nullptr;
	float bestDistance = 0;
	for(MapTapTarget *target : engine.FindObjectsOfType<MapTapTarget>()) {
		if(!target->ContainsWorldPoint(world) || LetsPressesThrough(target->gameObject()))
			continue;
		float distance = (target->WorldCenter() - world).Length();
		// At equal distance the higher sorting order wins, and at equal order the object found
		// later.
		bool nearer = !best || distance < bestDistance
			|| (distance == bestDistance && target->SortingOrder() >= best->SortingOrder());
		if(nearer) {
			best = target;
			bestDistance = distance;
		}
	}
	// Interactability is checked only on the winner, so a disabled object yields null instead of
	// passing the press to one farther away.
	return best && Interactable(best->gameObject()) ? best : nullptr;
}

} // namespace

bool PointerRouter::IsOverUi(const Engine &engine, Vector2 point)
{
	return UiTree::Raycast(engine, point).graphic != nullptr;
}

bool PointerRouter::PressTakenByUi(int fingerId) const
{
	for(const auto &capture : captures)
		if(capture.fingerId == fingerId)
			return capture.overUi;
	return false;
}

PointerRouter::Capture *PointerRouter::Find(int fingerId)
{
	for(auto &capture : captures)
		if(capture.fingerId == fingerId)
			return &capture;
	return nullptr;
}

void PointerRouter::Route(Engine &engine)
{
	const auto touches = engine.Input().Touches();
	// A finger missing from this frame's touches loses its capture without any release call.
	std::erase_if(captures, [&](const Capture &capture) {
		for(const auto &touch : touches)
			if(touch.fingerId == capture.fingerId)
				return false;
		return true;
	});
	for(const Touch &touch : touches) {
		if(touch.phase == TouchPhase::Began)
			Press(engine, touch.fingerId, touch.position);
		Capture *capture = Find(touch.fingerId);
		if(!capture)
			continue;
		// Comes before the skip for new touches, so a second finger landing marks its own press as
		// well as the first one's.
		if(touches.size() > 1)
			capture->accompanied = true;
		if(touch.phase == TouchPhase::Began)
			continue;
		capture->event.delta = touch.deltaPosition;
		capture->event.position = touch.position;
		// Measured straight from the press point and never reset: 20 pixels out and back again is
		// still a drag, while exactly 16 is not.
		if((touch.position - capture->event.pressPosition).Length() > dragThreshold)
			capture->event.dragged = true;
		if(touch.phase == TouchPhase::Moved && capture->interactable)
			if(auto *widget = capture->widget.Get())
				widget->OnDrag(capture->event);
		if(touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
			// Copied because the erase invalidates `capture`. As the entry is gone before the
			// callbacks run, PressTakenByUi answers false for this finger inside them.
			Capture released = *capture;
			std::erase_if(captures, [&](const Capture &c) { return c.fingerId == touch.fingerId; });
			Release(engine, released, touch.position, touch.phase == TouchPhase::Canceled);
		}
	}
}

void PointerRouter::Press(Engine &engine, int fingerId, Vector2 position)
{
	// A finger id that begins again replaces its old capture, which keeps at most one per finger.
	std::erase_if(captures, [&](const Capture &c) { return c.fingerId == fingerId; });
	Capture capture;
	capture.fingerId = fingerId;
	capture.event = {fingerId, position, position, {}, false};
	UiHit hit = UiTree::Raycast(engine, position);
	if(hit.graphic) {
		// Set even when the graphic has no target, so a plain background still keeps the press
		// from the map.
		capture.overUi = true;
		capture.widget = hit.target;
		capture.interactable = hit.target && hit.target->IsInteractable();
		// Stored before the callback, so PressTakenByUi already knows the finger inside
		// OnPointerDown.
		captures.push_back(capture);
		if(capture.interactable)
			hit.target->OnPointerDown(capture.event);
		return;
	}
	MapTapTarget *mapObject = MapObjectAt(engine, position);
	capture.mapObject = mapObject;
	captures.push_back(capture);
	if(mapObject) {
		mapObject->lastEvent = capture.event;
		mapObject->onPress.Raise();
	}
}

void PointerRouter::Release(Engine &engine, Capture &capture, Vector2 position, bool canceled)
{
	capture.event.position = position;
	bool tap = !canceled && !capture.event.dragged && !capture.accompanied;
	if(auto *widget = capture.widget.Get(); widget && capture.interactable) {
		widget->OnPointerUp(capture.event);
		if(tap && UiTree::Raycast(engine, position).target == widget && widget->IsInteractable())
			widget->OnClick(capture.event);
	}
	if(auto *mapObject = capture.mapObject.Get()) {
		mapObject->lastEvent = capture.event;
		mapObject->onRelease.Raise();
		// MapObjectAt gives null for an object whose group was disabled during the press: it hears
		// the release but no tap.
		if(tap && !IsOverUi(engine, position) && MapObjectAt(engine, position) == mapObject)
			mapObject->onTap.Raise();
	}
}

} // namespace platform
