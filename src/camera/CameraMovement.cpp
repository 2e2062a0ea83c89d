#include "camera/CameraMovement.h"

#include "camera/MapSelection.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

// A pan moves the camera by the finger's movement times MovementSpeed times a
// tenth of the view's half-height. The screen is 1280 reference pixels tall
// and shows twice the half-height, so 10/640 (0.015625) makes the map follow
// the finger at every zoom. The least zoom stays below the most, or a pinch
// would have nowhere to go; the wheel's factor below 1, or a wheel step
// would zoom the wrong way.
const platform::SettingsTable<CameraMovement> CameraMovement::DesignSettings = {
	{
		{"MovementSpeed", &CameraMovement::MovementSpeed, 0, 10},
		{"ZoomSpeed", &CameraMovement::ZoomSpeed, 0, 10},
		{"zoomAnimationTax", &CameraMovement::zoomAnimationTax, 0, 10},
		{"MinDist", &CameraMovement::MinDist, 0.1f, 1000},
		{"MaxDist", &CameraMovement::MaxDist, 0.1f, 1000},
		{"WheelZoomFactor", &CameraMovement::WheelZoomFactor, 0.1f, 0.99f},
	},
	{{"MinDist", "MaxDist", "is above MaxDist; both keep their defaults", true}},
};

CameraMovement *CameraMovement::OnMainCamera()
{
	auto *main = platform::Camera::Main();
	return main ? main->gameObject().GetComponent<CameraMovement>() : nullptr;
}

void CameraMovement::Start()
{
	cam = gameObject().GetComponent<platform::Camera>();
	if(!cam)
		platform::Log::Warning("CameraMovement: no camera on " + gameObject().Name() + "; it cannot move.");
	// The half-size of the world's box is read once here, while Clamped reads its centre afresh on
	// every call.
	if(auto *world = worldCollider.Get())
		boundsExtents = world->Bounds().extents;
	else
		platform::Log::Warning("CameraMovement: no world box on " + gameObject().Name()
			+ "; the view is not kept inside the map.");
}

void CameraMovement::Update()
{
	// Both handlers may push the view past the edge, so the clamp runs last and corrects them in
	// the same frame.
	HandleTouches();
	HandleWheel();
	ClampPosition();
}

bool CameraMovement::TouchOnMap(int fingerId) const
{
	// A MapSelection in the scene decides alone, whichever finger is asked about; the UI's claim
	// on the press counts only without one.
	if(auto *selection = engine().FindObjectOfType<MapSelection>())
		return selection->Selecionado();
	return !engine().Pointers().PressTakenByUi(fingerId);
}

void CameraMovement::HandleTouches()
{
	if(!canControl || !cam)
		return;
	const auto &input = engine().Input();
	if(input.TouchCount() == 1) {
		const auto &touch = input.GetTouch(0);
		if(!TouchOnMap(touch.fingerId))
			return;
		// Touches are y-down screen pixels; the world's y points up.
		platform::Vector2 moved{touch.deltaPosition.x, -touch.deltaPosition.y};
		// The pan shrinks with the zoom: at speed 0.5 and size 5 the factor is 0.25, so 10 pixels
		// move 2.5 units; at size 2 they move 1.
		float factor = MovementSpeed * (cam->orthographicSize / 10);
		auto &transform = gameObject().transform;
		// Subtracted, so the map follows the finger: a drag to the right moves the camera left.
		transform.localPosition -= platform::Vector3{moved.x * factor, moved.y * factor, 0};
	}
	else if(input.TouchCount() == 2) {
		const auto &first = input.GetTouch(0);
		const auto &second = input.GetTouch(1);
		if(!TouchOnMap(first.fingerId))
			return;
		// Taking each finger's delta off its position gives the gap one step earlier. Fingers
		// spreading from 100 to 104 pixels at ZoomSpeed 0.5 lower the size by 2, which zooms in.
		float before = ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).Length();
		float now = (first.position - second.position).Length();
		float size = cam->orthographicSize + (before - now) * ZoomSpeed;
		cam->orthographicSize = std::min(std::max(size, MinDist), MaxDist);
	}
}

// The map point under the pointer stays under it, as desktop maps zoom. A
// wheel turned over a control is the control's.
void CameraMovement::HandleWheel()
{
	const auto &input = engine().Input();
	float notches = input.MouseWheel();
	if(!canControl || !cam || notches == 0 || platform::PointerRouter::IsOverUi(engine(), input.MousePosition()))
		return;
	platform::Vector2 pointer = input.MousePosition();
	platform::Vector2 before = cam->ScreenToWorldPoint(pointer);
	// One notch at size 4 gives 4 * 0.85 = 3.4. At a limit the size does not change, so both
	// readings of the pointer agree and the camera stays put.
	float size = cam->orthographicSize * std::pow(WheelZoomFactor, notches);
	cam->orthographicSize = std::min(std::max(size, MinDist), MaxDist);
	platform::Vector2 moved = before - cam->ScreenToWorldPoint(pointer);
	auto &transform = gameObject().transform;
	transform.localPosition += platform::Vector3{moved.x, moved.y, 0};
}

// The tests read the position each one before left, so a view wider than
// the world ends on its left edge and a taller one on its bottom edge.
platform::Vector2 CameraMovement::Clamped(platform::Vector2 position) const
{
	auto *world = worldCollider.Get();
	if(!cam || !world)
		return position;
	platform::Vector2 extents = cam->HalfExtents();
	platform::Vector2 centre = world->Bounds().center;
	platform::Vector2 bounds = boundsExtents;
	// With the world from -10 to 10 and a half-view of 3, x = 9 becomes 7. With a half-view of 12,
	// x = 0 first becomes -2 and then 2, because the left test comes second and wins.
	if(position.x + extents.x > centre.x + bounds.x)
		position.x = centre.x + bounds.x - extents.x;
	if(position.x - extents.x < centre.x - bounds.x)
		position.x = centre.x - bounds.x + extents.x;
	if(position.y + extents.y > centre.y + bounds.y)
		position.y = centre.y + bounds.y - extents.y;
	if(position.y - extents.y < centre.y - bounds.y)
		position.y = centre.y - bounds.y + extents.y;
	return position;
}

void CameraMovement::ClampPosition()
{
	if(!cam || !worldCollider)
		return;
	camExtents = cam->HalfExtents();
	auto world3 = gameObject().WorldPosition();
	platform::Vector2 position = Clamped(world3.XY());
	// Written only when the clamp changed something, and with the depth kept.
	if(position.x != world3.x || position.y != world3.y)
		gameObject().SetWorldPosition({position.x, position.y, world3.z});
}

platform::Sequence CameraMovement::FollowPosition(platform::Vector2 position)
{
	canControl = false;
	auto from = gameObject().WorldPosition();
	platform::Vector3 to{position.x, position.y, from.z};
	// The target itself is not clamped: a flight to a point too near the edge is held back at each
	// step instead.
	auto tween = engine().Tweens().Vector3(*this, from, to, timeToMove, platform::Ease::OutQuad,
		[this](platform::Vector3 at) {
			gameObject().SetWorldPosition(at);
			ClampPosition();
		});
	// Flights all last timeToMove, so the latest one is the last to end.
	flight = tween;
	// Control returns only once both the wait and the tween are over.
	co_await platform::WaitSeconds(timeToMove);
	co_await tween;
	canControl = true;
}

platform::Sequence CameraMovement::Zoom(bool toggle)
{
	canControl = false;
	platform::TweenHandle tween;
	if(auto *camera = cam.Get()) {
		float from = camera->orthographicSize;
		float to = toggle ? from * zoomAnimationTax : from / zoomAnimationTax;
		tween = engine().Tweens().Float(*this, from, to, timeToMove, platform::Ease::OutQuad, [this](float size) {
			if(auto *target = cam.Get())
				target->orthographicSize = size;
			ClampPosition();
		});
	}
	zoom = tween;
	co_await platform::WaitSeconds(timeToMove);
	co_await tween;
	canControl = true;
}

bool CameraMovement::IsObstacle(const platform::BoxCollider2D &other) const
{
	return &other != worldCollider.Get() && &other.gameObject() != &gameObject();
}

void CameraMovement::OnOverlapBegin(platform::BoxCollider2D &, platform::BoxCollider2D &other)
{
	if(IsObstacle(other))
		canControl = false;
}

void CameraMovement::OnOverlapEnd(platform::BoxCollider2D &, platform::BoxCollider2D &other)
{
	if(IsObstacle(other))
		canControl = true;
}
