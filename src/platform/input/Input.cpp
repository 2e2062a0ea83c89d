/*
 * Queues pointer, wheel and key events as they arrive and turns them into touch and mouse state
 * once a frame. The feeding methods only append to the pending queue; BeginFrame clears the last
 * frame's results, applies the queue in order and puts back what must wait. The getters therefore
 * show a steady picture between two calls of BeginFrame.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"

#include <algorithm>
#include <set>

namespace platform {

Input &Input::Current()
{
	return Engine::Current().Input();
}

const Touch *Input::FindTouch(int fingerId) const
{
	for(const auto &touch : touches)
		if(touch.fingerId == fingerId)
			return &touch;
	return nullptr;
}

// The pointer leads into touches, so adding or erasing a touch may invalidate it.
Touch *Input::Find(int fingerId)
{
	for(auto &touch : touches)
		if(touch.fingerId == fingerId)
			return &touch;
	return nullptr;
}

void Input::PointerDown(int fingerId, Vector2 position) { pending.push_back({EventKind::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { pending.push_back({EventKind::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { pending.push_back({EventKind::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { pending.push_back({EventKind::Cancel, fingerId, {}}); }
void Input::Hover(Vector2 position) { pending.push_back({EventKind::Hover, -1, position}); }
void Input::Scroll(Vector2 position, float notches) { pending.push_back({EventKind::Wheel, -1, position, notches}); }

void Input::KeyDown(Key key)
{
	Event event{EventKind::Key, -1, {}};
	event.key = key;
	pending.push_back(event);
}

bool Input::GetKeyDown(Key key) const
{
	return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

// Only queues the cancels; the touches stay visible until the next BeginFrame marks them Canceled.
void Input::CancelAll()
{
	for(const auto &touch : touches)
		PointerCancel(touch.fingerId);
}

void Input::BeginFrame()
{
	auto isOver = [](const Touch &touch) {
		return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
	};
	// The primary finger is let go one frame after it lifts, so that its release can be seen for a
	// whole frame.
	if(primaryId) {
		const Touch *primary = FindTouch(*primaryId);
		if(!primary || isOver(*primary))
			primaryId.reset();
	}
	std::erase_if(touches, isOver);
	for(auto &touch : touches) {
		touch.phase = TouchPhase::Stationary;
		touch.deltaPosition = {};
	}
	primaryDown = primaryUp = false;
	wheel = 0;
	keysDown.clear();

	// Each finger changes between up and down at most once a frame; its later
	// events wait for the next frame, in order, so a quick tap is never lost.
	std::set<int> deferred;
	std::deque<Event> later;
	while(!pending.empty()) {
		Event event = pending.front();
		pending.pop_front();
		if(event.kind == EventKind::Key) {
			keysDown.push_back(event.key);
			continue;
		}
		if(event.kind == EventKind::Hover || event.kind == EventKind::Wheel) {
			// While a finger is primary, it alone sets the mouse position.
			if(!primaryId)
				mousePosition = event.position;
			wheel += event.notches;
			continue;
		}
		// Once one event of a finger waits, its later ones must too, or a move could overtake its
		// press.
		if(deferred.contains(event.fingerId)) {
			later.push_back(event);
			continue;
		}
		Touch *touch = Find(event.fingerId);
		switch(event.kind) {
		case EventKind::Down:
			if(touch && isOver(*touch)) {
				deferred.insert(event.fingerId);
				later.push_back(event);
			}
			else if(touch)
				event.kind = EventKind::Move;
			else {
				touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
				// Only a new press can become primary; a second finger already down does not take
				// over when the first lifts.
				if(!primaryId) {
					primaryId = event.fingerId;
					primaryDown = true;
				}
			}
			break;
		case EventKind::Up:
		case EventKind::Cancel:
			if(!touch)
				break;
			// For a quick tap, frame 1 shows Began and holds back the release; frame 2 starts the
			// touch as Stationary and applies it as Ended; frame 3 drops the touch.
			if(touch->phase == TouchPhase::Began || isOver(*touch)) {
				deferred.insert(event.fingerId);
				later.push_back(event);
				break;
			}
			if(event.kind == EventKind::Up) {
				touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
				touch->position = event.position;
				touch->phase = TouchPhase::Ended;
			}
			else
				touch->phase = TouchPhase::Canceled;
			break;
		default:
			break;
		}
		if(event.kind == EventKind::Move && touch) {
			if(isOver(*touch)) {
				deferred.insert(event.fingerId);
				later.push_back(event);
				continue;
			}
			// Steps add up over the frame: from x = 10 to 14 and then 11 gives 4 - 3 = 1.
			touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
			touch->position = event.position;
			// Began stays as it is, so a finger that lands and moves in one frame is still seen to
			// land.
			if(touch->phase == TouchPhase::Stationary)
				touch->phase = TouchPhase::Moved;
		}
	}
	pending = std::move(later);

	const Touch *primary = primaryId ? FindTouch(*primaryId) : nullptr;
	primaryHeld = primary && !isOver(*primary);
	// A cancelled primary finger counts as released too.
	primaryUp = primary && isOver(*primary);
	if(primary)
		mousePosition = primary->position;
}

} // namespace platform
