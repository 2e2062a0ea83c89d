#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Viewport.h"

namespace platform {

Vector2 Camera::Position() const
{
	return gameObject().WorldPosition().XY();
}

void Camera::SetPosition(Vector2 position)
{
	auto world = gameObject().WorldPosition();
	gameObject().SetWorldPosition({position.x, position.y, world.z});
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const
{
	float halfHeight = orthographicSize;
	float halfWidth = orthographicSize * aspect;
	Vector2 centre = Position();
	float u = screenSize.x > 0 ? screen.x / screenSize.x : 0.5f;
	float v = screenSize.y > 0 ? screen.y / screenSize.y : 0.5f;
	return {centre.x + (u * 2 - 1) * halfWidth, centre.y + (1 - v * 2) * halfHeight};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, Vector2 screenSize) const
{
	float halfHeight = orthographicSize;
	float halfWidth = orthographicSize * aspect;
	Vector2 centre = Position();
	float u = halfWidth > 0 ? ((world.x - centre.x) / halfWidth + 1) / 2 : 0.5f;
	float v = halfHeight > 0 ? (1 - (world.y - centre.y) / halfHeight) / 2 : 0.5f;
	return {u * screenSize.x, v * screenSize.y};
}

} // namespace platform

namespace platform {

Camera *Camera::Main()
{
	return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<Camera>() : nullptr;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const
{
	return ScreenToWorldPoint(screen, {Viewport::referenceWidth, Viewport::referenceHeight});
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const
{
	return WorldToScreenPoint(world, {Viewport::referenceWidth, Viewport::referenceHeight});
}

float Camera::PixelsPerUnit() const
{
	return orthographicSize > 0 ? Viewport::referenceHeight / (2 * orthographicSize) : 0;
}

} // namespace platform
