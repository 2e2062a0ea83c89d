#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// An orthographic camera looking down the z axis from its object's position.
// `orthographicSize` is half the view's height in world units; `aspect` is
// the view's width over its height.
class Camera : public Component {
public:
	float orthographicSize = 5;
	float aspect = 720.0f / 1280.0f;

	Vector2 Position() const;
	void SetPosition(Vector2 position);
	// Screen points are in pixels of a screen `screenSize` large, y down.
	Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
	Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const;
};

} // namespace platform
