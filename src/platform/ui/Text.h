#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// A text label (UTF-8). Under a canvas it is laid out in its rectangle:
// wrapped at the rectangle's width when `wrap` is set, aligned horizontally
// and vertically. Outside any canvas it is drawn in the world, centred on its
// object's position, over sprites of a lower sorting order.
// `fontSize` is in reference pixels (of the screen, see Viewport) for UI text and in
// world units for world text. Texts do not catch presses unless asked.
// An outline (same units as the font size) rings every glyph in its own
// colour, so a label reads on whatever lies under it.
class Text : public Graphic {
public:
	Text() { raycastTarget = false; }

	std::string text;
	float fontSize = 32;
	TextAlignment alignment = TextAlignment::Center;
	TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
	bool wrap = true;
	bool bold = false;
	int sortingOrder = 0; // world text only
	float outlineWidth = 0;
	Color outlineColor{0, 0, 0, 1};
};

} // namespace platform
