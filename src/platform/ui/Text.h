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
// colour, so a label reads on whatever lies under it. A text that
// shrinks to fit is drawn smaller when it is wider than its rectangle on one
// line, down to half its size: for names and figures that come from data.
class Text : public Graphic {
public:
	Text() { raycastTarget = false; }

	Watched<std::string> text;
	Watched<float> fontSize{32};
	Watched<TextAlignment> alignment{TextAlignment::Center};
	Watched<TextVerticalAlignment> verticalAlignment{TextVerticalAlignment::Middle};
	Watched<bool> wrap{true};
	Watched<bool> shrinkToFit;
	Watched<bool> bold;
	Watched<int> sortingOrder; // world text only
	Watched<float> outlineWidth;
	Watched<Color> outlineColor{Color{0, 0, 0, 1}};
};

} // namespace platform
