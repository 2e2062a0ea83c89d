#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Watched.h"
#include "platform/design/SettingsTable.h"

namespace platform {

// An orthographic camera looking down the z axis from its object's position.
// `orthographicSize` is half the height of world that 1280 reference pixels
// show: the zoom. A taller or wider screen (Viewport) shows more of the world
// at the same zoom rather than the same world larger, so HalfExtents is what
// the view really covers. The first active camera of the scene is the main
// one, which draws the world and turns presses into map points.
class Camera : public Component {
public:
	Watched<float> orthographicSize{5};
	Watched<Color> backgroundColor{Color{0.1f, 0.12f, 0.16f, 1}};
	static const SettingsTable<Camera> DesignSettings;

	static Camera *Main();

	Vector2 Position() const;
	void SetPosition(Vector2 position);
	// Half the width and height of the world in view, on the current screen.
	Vector2 HalfExtents() const;
	// The view's width over its height.
	float Aspect() const;
	// Screen points are reference pixels of the current screen, y down.
	Vector2 ScreenToWorldPoint(Vector2 screen) const;
	Vector2 WorldToScreenPoint(Vector2 world) const;
	// Reference pixels per world unit.
	float PixelsPerUnit() const;
};

} // namespace platform
