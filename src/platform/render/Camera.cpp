/*
 * Maps between world units and reference pixels for a view centred on the camera's object.
 * PixelsPerUnit sets the scale and the conversions build on it, together with the current Viewport
 * size and the object's position.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Viewport.h"

namespace platform {

const SettingsTable<Camera> Camera::DesignSettings = {
	{"orthographicSize", &Camera::orthographicSize, 0.5f, 1000},
};

Camera *Camera::Main()
{
	return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<Camera>() : nullptr;
}

Vector2 Camera::Position() const
{
	return gameObject().WorldPosition().XY();
}

void Camera::SetPosition(Vector2 position)
{
	// The depth is read back so that a move in the plane leaves it alone.
	auto world = gameObject().WorldPosition();
	gameObject().SetWorldPosition({position.x, position.y, world.z});
}

float Camera::PixelsPerUnit() const
{
	// With 1280 reference pixels, a size of 5 gives 128 pixels per unit. 0 marks a size that shows
	// nothing, and callers that divide check for it.
	return orthographicSize > 0 ? Viewport::referenceHeight / (2 * orthographicSize) : 0;
}

Vector2 Camera::HalfExtents() const
{
	float pixelsPerUnit = PixelsPerUnit();
	if(pixelsPerUnit <= 0)
		return {};
	return Viewport::Current().size * (0.5f / pixelsPerUnit);
}

float Camera::Aspect() const
{
	Vector2 size = Viewport::Current().size;
	return size.y > 0 ? size.x / size.y : 1;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const
{
	float pixelsPerUnit = PixelsPerUnit();
	if(pixelsPerUnit <= 0)
		return Position();
	Vector2 centre = Viewport::Current().size * 0.5f;
	Vector2 at = Position();
	// Screen y runs down and world y up, hence the minus; WorldToScreenPoint mirrors it.
	return {at.x + (screen.x - centre.x) / pixelsPerUnit, at.y - (screen.y - centre.y) / pixelsPerUnit};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const
{
	float pixelsPerUnit = PixelsPerUnit();
	Vector2 centre = Viewport::Current().size * 0.5f;
	Vector2 at = Position();
	return {centre.x + (world.x - at.x) * pixelsPerUnit, centre.y - (world.y - at.y) * pixelsPerUnit};
}

} // namespace platform
