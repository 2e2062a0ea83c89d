#pragma once

#include "platform/Math.h"
#include "platform/input/Touch.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace platform {

// The keys the game listens to. Back is Escape on a desktop and the phone's
// back key (which the window reports as a key of its own): both leave the
// screen in front.
enum class Key { Back };

// Touch, mouse and key input of one engine, read by game code during a frame.
//
// Backends (the window, an input script, a test) feed pointer events between
// frames; Engine::Frame folds them into the frame's touches first thing. A
// touch that begins and ends between two frames is not lost: it is seen as
// Began in one frame and Ended in the next, because each finger makes at most
// one press or release per frame and later events wait for the next frame.
//
// The mouse is the first finger (id 0) and the first finger held is the
// primary button, so one finger and one mouse behave alike. Positions are in
// reference pixels of the screen (Viewport; 720x1280 unless the window is
// taller or wider), y down.
class Input {
public:
	static Input &Current(); // the current engine's

	int TouchCount() const { return static_cast<int>(touches.size()); }
	const Touch &GetTouch(int index) const { return touches.at(static_cast<std::size_t>(index)); }
	const std::vector<Touch> &Touches() const { return touches; }
	const Touch *FindTouch(int fingerId) const;

	// The primary pointer (button 0 is the only one): pressed this frame,
	// held, released this frame, and where it is (or last was).
	bool GetMouseButtonDown(int button = 0) const { return button == 0 && primaryDown; }
	bool GetMouseButton(int button = 0) const { return button == 0 && primaryHeld; }
	bool GetMouseButtonUp(int button = 0) const { return button == 0 && primaryUp; }
	Vector2 MousePosition() const { return mousePosition; }
	// Notches the mouse wheel turned this frame, positive away from the user;
	// the pointer was at MousePosition() meanwhile.
	float MouseWheel() const { return wheel; }
	// The finger that is the primary pointer, when one is down (or just lifted).
	std::optional<int> PrimaryFingerId() const { return primaryId; }
	// The key went down this frame (however often it did since the last one).
	bool GetKeyDown(Key key) const;

	// Feeding, in reference pixels. A press of a finger already down moves it.
	void PointerDown(int fingerId, Vector2 position);
	void PointerMove(int fingerId, Vector2 position);
	void PointerUp(int fingerId, Vector2 position);
	void PointerCancel(int fingerId);
	// The mouse moved with no button held.
	void Hover(Vector2 position);
	// The wheel turned by `notches` with the pointer at `position`.
	void Scroll(Vector2 position, float notches);
	void KeyDown(Key key);
	// Forgets every finger (a window that lost focus).
	void CancelAll();

	// Called by the engine at the start of each frame.
	void BeginFrame();
	bool HasPendingEvents() const { return !pending.empty(); }

private:
	enum class EventKind { Down, Move, Up, Cancel, Hover, Wheel, Key };
	struct Event {
		EventKind kind;
		int fingerId;
		Vector2 position;
		float notches = 0;
		Key key = Key::Back;
	};

	Touch *Find(int fingerId);

	std::deque<Event> pending;
	std::vector<Touch> touches;
	Vector2 mousePosition;
	std::optional<int> primaryId;
	bool primaryDown = false;
	bool primaryHeld = false;
	bool primaryUp = false;
	float wheel = 0;
	std::vector<Key> keysDown;
};

} // namespace platform
