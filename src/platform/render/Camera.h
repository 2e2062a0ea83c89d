#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// An orthographic camera looking down the z axis from its object's position.
// `orthographicSize` is half the view's height in world units; `aspect` is
// the view's width over its height (the reference screen's, 720/1280).
// The first active camera of the scene is the main one, which draws the
// world and turns presses into map points.
class Camera : public Component {
public:
	float orthographicSize = 5;
	float aspect = 720.0f / 1280.0f;
	Color backgroundColor{0.1f, 0.12f, 0.16f, 1};

	static Camera *Main();

	Vector2 Position() const;
	void SetPosition(Vector2 position);
	// Screen points are in pixels of a screen `screenSize` large, y down.
	Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
	Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const;
	// The same on the 720x1280 reference screen, where touches are.
	Vector2 ScreenToWorldPoint(Vector2 screen) const;
	Vector2 WorldToScreenPoint(Vector2 world) const;
	// Reference pixels per world unit.
	float PixelsPerUnit() const;
};

} // namespace platform
