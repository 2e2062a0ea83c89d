#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A text label: drawn in its canvas's rectangle when under a canvas, or in the
// world at its object's position otherwise. `fontSize` is in reference pixels
// (of the 720x1280 UI) for UI text and in world units for world text.
class Text : public Component {
public:
	std::string text;
	float fontSize = 32;
	Color color;
	TextAlignment alignment = TextAlignment::Center;
	bool wrap = true;
	bool bold = false;
};

} // namespace platform
