#pragma once

#include "platform/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace platform {

// One thing to draw, in reference pixels, already sorted, tinted and faded:
// what any backend needs and nothing of the scene. Two frames with equal
// draw lists look the same, which lets the window skip redrawing.
struct DrawCommand {
	enum class Kind { Picture, Fill, Text };

	Kind kind = Kind::Fill;
	Rect rect;          // destination, before the horizontal fill cut
	Color color;        // alpha already multiplied by the enclosing groups
	float fill = 1;     // fraction of the width shown, from the left
	float rotation = 0; // degrees, clockwise on screen, about the centre
	std::string picture;
	bool preserveAspect = false;
	Slice slice;
	// Text only; fontSize in reference pixels; `wrap` wraps at rect.width.
	std::string text;
	float fontSize = 0;
	TextAlignment alignment = TextAlignment::Center;
	TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
	bool wrap = false;
	bool shrinkToFit = false; // unwrapped only: drawn smaller rather than wider than rect
	bool bold = false;
	float outlineWidth = 0; // reference pixels; alpha of outlineColor already faded
	Color outlineColor;
	std::optional<Rect> clip; // reference pixels; nothing outside it is drawn

	friend bool operator==(const DrawCommand &, const DrawCommand &) = default;
};

} // namespace platform
