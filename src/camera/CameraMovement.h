#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/design/SettingsTable.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/OverlapListener.h"
#include "platform/render/Camera.h"

// Moves the map's camera: one finger pans, two fingers pinch, the mouse wheel
// zooms about the pointer, and every frame the view is kept inside the
// world's box. Other code flies the camera to a
// point (FollowPosition) or zooms it by a fixed factor (Zoom) as timed
// sequences, and plays what sound goes with them (the camera knows nothing
// of the game's sounds); while one runs, or while the camera's own box
// overlaps another, touches are ignored.
//
// Touches move the camera only while the finger is on the map itself: the
// scene's MapSelection says so when there is one; without it, a touch whose
// press the UI took is not on the map.
//
// The clamp also runs whenever a sequence's tween moves or zooms the camera,
// because tweens advance after the updates: without it the frame would be
// drawn outside the world during a flight toward its edge.
class CameraMovement : public platform::Component, public platform::OverlapListener {
public:
	// The controller on the main camera; none when that camera has no
	// controller or there is no camera.
	static CameraMovement *OnMainCamera();

	platform::Sequence FollowPosition(platform::Vector2 position);
	platform::Sequence Zoom(bool toggle);

	bool CanControl() const { return canControl; }
	// Where the camera would end if it stood at `position`: inside the world's
	// box at the present zoom, as every frame keeps it.
	platform::Vector2 Clamped(platform::Vector2 position) const;
	// While a flight or a battle zoom moves the view: a screen point then
	// names a different map point from one frame to the next.
	bool Flying() const { return flight.Running() || zoom.Running(); }
	platform::Camera *Cam() const { return cam.Get(); }

	void Start() override;
	void Update() override;
	void OnOverlapBegin(platform::BoxCollider2D &mine, platform::BoxCollider2D &other) override;
	void OnOverlapEnd(platform::BoxCollider2D &mine, platform::BoxCollider2D &other) override;

	float MovementSpeed = 0.5f;
	float ZoomSpeed = 0.5f;
	float zoomAnimationTax = 0.6f;
	float MaxDist = 5;
	float MinDist = 1;
	// Each notch of the wheel away from the user multiplies the half-height
	// by this (zooms in); each notch toward the user divides it. Pinch limits apply.
	float WheelZoomFactor = 0.85f;
	static const platform::SettingsTable<CameraMovement> DesignSettings;
	platform::Ref<platform::BoxCollider2D> worldCollider;

private:
	void HandleTouches();
	void HandleWheel();
	void ClampPosition();
	bool TouchOnMap(int fingerId) const;
	// The world's box never counts as an obstacle: the camera is always inside it.
	bool IsObstacle(const platform::BoxCollider2D &other) const;

	bool canControl = true;
	float timeToMove = 0.5f;
	platform::Ref<platform::Camera> cam;
	platform::Vector2 camExtents;
	platform::Vector2 boundsExtents;
	platform::TweenHandle flight;
	platform::TweenHandle zoom;
};
