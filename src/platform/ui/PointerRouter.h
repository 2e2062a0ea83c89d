#pragma once

#include "platform/Object.h"
#include "platform/ui/PointerEvent.h"

#include <vector>

namespace platform {

class Engine;
class MapTapTarget;
class PointerTarget;

// Gives each finger's press to one receiver and keeps it there until the
// finger lifts. Runs every frame after the start pass and before the updates.
//
// A new press goes to the topmost UI graphic under it (see UiTree); when no
// UI graphic is there it goes to the map object (MapTapTarget) under it
// through the main camera whose box's centre is nearest the press. The receiver of a press gets that finger's
// drags and its release, wherever the finger goes; a tap (click) also needs
// the release to land on the same receiver and the finger never to have
// moved more than `dragThreshold` reference pixels from where it pressed.
// A press during which another finger was down at any moment is never a tap:
// the still finger of a pinch must not open what it rests on.
class PointerRouter {
public:
	static constexpr float dragThreshold = 16;

	void Route(Engine &engine);

	// Whether the press of this finger was taken by the UI (so the map and
	// the camera should leave it alone).
	bool PressTakenByUi(int fingerId) const;
	// Whether a UI graphic catching presses is under this point.
	static bool IsOverUi(const Engine &engine, Vector2 point);

private:
	struct Capture {
		int fingerId = 0;
		bool overUi = false;
		bool interactable = false;
		bool accompanied = false; // another finger was down at some moment of this press
		Ref<PointerTarget> widget;
		Ref<MapTapTarget> mapObject;
		PointerEvent event;
	};

	Capture *Find(int fingerId);
	void Press(Engine &engine, int fingerId, Vector2 position);
	void Release(Engine &engine, Capture &capture, Vector2 position, bool canceled);

	std::vector<Capture> captures;
};

} // namespace platform
