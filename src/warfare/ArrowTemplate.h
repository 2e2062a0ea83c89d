#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"

#include <string>

// The template of a troop-order arrow, as the GameManager's `arrowTemplate`:
// an object with the arrow's controller, a "Picture" child with the kind's
// picture and the tap box (so hiding the picture also stops its taps), and a
// "Number" child with the order as world text on a plate.
//
// The arrow's object stands where the placement rule puts it, near its
// property's centre; the picture starts there and reaches outward, so the
// arrows of one property fan out around it rather than crowd on it, and the
// number sits on the middle of the picture, drawn upright however the arrow
// is turned. Arrows draw over everything else on the map.
class ArrowTemplate {
public:
	struct Look {
		std::string arrowPicture = "warfare/arrow.svg";
		std::string battlePicture = "warfare/battle.svg";
		std::string abortPicture = "warfare/abort.svg";
		std::string numberPlate = "warfare/number-plate.svg";
		platform::Vector2 size{0.58f, 0.85f};
		float numberSize = 0.36f;
		platform::Color numberColor{1, 0.96f, 0.85f, 1};
		// Above the properties' pictures, outlines, emblems and labels.
		int sortingOrder = 40;
	};

	static platform::Template Make(const Look &look);
};
