#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"

#include <string>

// The template of a troop-order arrow, as the GameManager's `arrowTemplate`:
// an object with the arrow's controller, a "Picture" child with the kind's
// picture and the tap box (so hiding the picture also stops its taps), and a
// "Number" child with the order as world text, set off the picture so it
// stays readable however the arrow is turned.
class ArrowTemplate {
public:
	struct Look {
		std::string arrowPicture = "warfare/arrow.svg";
		std::string battlePicture = "warfare/battle.svg";
		std::string abortPicture = "warfare/abort.svg";
		platform::Vector2 size{0.42f, 0.62f};
		float numberSize = 0.3f;
		platform::Color numberColor{1, 0.96f, 0.85f, 1};
		// Above the properties' pictures and outlines, below their labels.
		int sortingOrder = 20;
	};

	static platform::Template Make(const Look &look);
};
