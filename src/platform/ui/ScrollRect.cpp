/*
 * Turns a finger's press, stroke and release into a vertical offset and writes it to the content's
 * anchored position. Update runs the drag state and the glide, which change only the offset and
 * velocity; Place then clamps the offset and moves the content. SetOffset goes through the same
 * clamp.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/DrawVersion.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Viewport.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace platform {

float ScrollRect::MaxOffset() const
{
	const auto *viewport = gameObject().GetComponent<RectTransform>();
	const auto *scrolled = content.Get();
	if(!viewport || !scrolled)
		return 0;
	// Content 2000 high in a viewport of 1280 gives 720; shorter content gives 0.
	return std::max(0.0f, scrolled->sizeDelta->y - viewport->ScreenRect().height);
}

void ScrollRect::SetOffset(float value)
{
	offset = value;
	Place();
}

void ScrollRect::Place()
{
	const float limit = MaxOffset();
	// Passing either end also stops the glide, which would otherwise keep pushing against the
	// limit.
	if(offset < 0 || offset > limit) {
		offset = std::clamp(offset, 0.0f, limit);
		velocity = 0;
	}
	if(auto *scrolled = content.Get())
		scrolled->anchoredPosition.Set(&Vector2::y, -offset);
	// Taken after the write above, so the list's own move does not count as a change next frame.
	placedFrom = Now();
}

ScrollRect::Basis ScrollRect::Now() const
{
	const Viewport &screen = Viewport::Current();
	return {content.Get(), DrawVersion::Current(), engine().StructureVersion(), screen.Screen(), screen.SafeScreen()};
}

// A press on a window laid over the list is the window's: the topmost
// graphic there must be the list's own, or the page it lies on.
bool ScrollRect::Reaches(Vector2 point) const
{
	UiHit hit = UiTree::Raycast(engine(), point);
	if(!hit.graphic)
		return false;
	const GameObject &own = gameObject();
	for(const GameObject *at = &hit.graphic->gameObject(); at; at = at->Parent())
		if(at == &own)
			return true;
	for(const GameObject *at = own.Parent(); at; at = at->Parent())
		if(at == &hit.graphic->gameObject())
			return true;
	return false;
}

void ScrollRect::Update()
{
	const auto &input = engine().Input();
	const float dt = engine().UnscaledDeltaTime();
	const float before = offset;
	if(input.GetMouseButtonDown(0)) {
		const auto *viewport = gameObject().GetComponent<RectTransform>();
		Vector2 point = input.MousePosition();
		drag = viewport && input.TouchCount() <= 1 && viewport->ContainsScreenPoint(point) && Reaches(point)
			? Drag::Undecided
			: Drag::None;
		pressPosition = lastPosition = point;
		if(drag != Drag::None)
			velocity = 0; // a finger on a gliding list stops it
	}
	if(drag != Drag::None && input.GetMouseButton(0)) {
		Vector2 point = input.MousePosition();
		if(drag == Drag::Undecided) {
			Vector2 travel = point - pressPosition;
			// With a threshold of 12, a travel of (5, -14) scrolls, while (14, 5) or a tie is
			// ignored until the next press.
			if(std::max(std::abs(travel.x), std::abs(travel.y)) >= dragThreshold)
				drag = std::abs(travel.y) > std::abs(travel.x) ? Drag::Scrolling : Drag::Ignored;
		}
		if(drag == Drag::Scrolling) {
			float moved = lastPosition.y - point.y;
			offset += moved;
			// Smoothed over a few frames, so the glide follows the last part of the stroke.
			if(dt > 0)
				velocity = velocity * 0.4f + moved / dt * 0.6f;
		}
		lastPosition = point;
	}
	else {
		drag = Drag::None;
		if(velocity != 0) {
			offset += velocity * dt;
			// The power of dt makes the slowing independent of frame rate: at 0.135, a speed of
			// 1000 falls to 135 after one second.
			velocity *= std::pow(decelerationRate, dt);
			if(std::abs(velocity) < stopSpeed)
				velocity = 0;
		}
	}
	// An empty placedFrom differs from every basis, so the first Update places the content.
	if(offset != before || placedFrom != Now())
		Place();
}

} // namespace platform
