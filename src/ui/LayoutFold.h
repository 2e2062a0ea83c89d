#pragma once

#include "ui/UiLayout.h"

#include <string>

// Takes a widget out of a layout's data and closes the gap it leaves, for a
// screen that goes without one of its rows: the widgets below it move up by
// its height and the space under it (for the last of a column, the space
// over it), and what holds it (the widgets it lies on and its containers, up
// to the first that stretches) is that much shorter, as are the clips' values
// that reach below it (a scroll that unrolls to its full height unrolls to
// the shorter one). Only widgets anchored at their parent's top move or
// shrink; the others follow their anchors.
class LayoutFold {
public:
	// False, and the layout unchanged, when it has no widget of that name.
	static bool Remove(UiLayout &layout, const std::string &widget);
};
