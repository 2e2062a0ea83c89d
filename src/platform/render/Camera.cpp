#include "platform/render/Camera.h"

#include "platform/GameObject.h"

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
