#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <optional>

namespace platform {

// A vertical scrolling view: its object is the viewport, `content` a child
// anchored at the viewport's top whose height may exceed it. A drag that
// starts inside the viewport and is mostly vertical moves the content with
// the finger; one that is mostly horizontal is left alone (for a swipe
// between pages). Released, the content glides on and slows down as a
// phone's lists do, and it never leaves the range where the viewport is
// filled (none when the content is shorter).
//
// Buttons under the finger still get the press; a drag is not a tap, so
// scrolling never clicks one.
class ScrollRect : public Component {
public:
	void Update() override;

	// How far the content is scrolled up, in reference pixels.
	float Offset() const { return offset; }
	void SetOffset(float value);
	float MaxOffset() const;
	bool Scrolling() const { return drag == Drag::Scrolling; }

	Ref<RectTransform> content;
	float dragThreshold = 12;       // travel before a press counts as a drag
	float decelerationRate = 0.135f; // fraction of the glide's speed kept after one second
	float stopSpeed = 10;           // pixels per second under which the glide stops

private:
	enum class Drag { None, Undecided, Scrolling, Ignored };
	void Place();
	// What the content's place is worked out from besides the offset: the
	// drawn fields (its height, the viewport's rectangle through every
	// parent), the scene's shape and the screen. While none of them changed
	// and the list is still, the content is where the last Place left it, and
	// an idle frame does not resolve the viewport again.
	struct Basis {
		const RectTransform *content = nullptr;
		std::uint64_t drawVersion = 0, structureVersion = 0;
		Rect screen, safeScreen;
		friend bool operator==(const Basis &, const Basis &) = default;
	};
	Basis Now() const;
	std::optional<Basis> placedFrom;
	bool Reaches(Vector2 point) const;

	Drag drag = Drag::None;
	Vector2 pressPosition, lastPosition;
	float offset = 0;
	float velocity = 0;
};

} // namespace platform
