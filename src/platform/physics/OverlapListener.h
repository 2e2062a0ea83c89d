#pragma once

namespace platform {

class BoxCollider2D;

// Mixed into a component to hear about its object's boxes: told once when
// another box begins to overlap one of them, and once when it stops (also
// when the other box is disabled, deactivated or destroyed).
//
//     class CameraBounds : public Component, public OverlapListener { ... };
class OverlapListener {
public:
	virtual ~OverlapListener() = default;
	virtual void OnOverlapBegin(BoxCollider2D & /*mine*/, BoxCollider2D & /*other*/) {}
	virtual void OnOverlapEnd(BoxCollider2D & /*mine*/, BoxCollider2D & /*other*/) {}
};

} // namespace platform
