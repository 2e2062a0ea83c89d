#pragma once

#include "platform/Component.h"
#include "platform/Watched.h"

namespace platform {

// Lays out the active children of its object as rows, top to bottom: each row
// spans the width (less the padding) and keeps its own height (its
// RectTransform's sizeDelta.y). With `fitContent` the object's own height
// grows to hold every row, for lists that scroll or grow. Rows are placed
// again every frame and before drawing, so rows added or removed at any time
// land in place.
class VerticalLayout : public Component {
public:
	Watched<float> spacing;
	Watched<float> paddingTop, paddingBottom, paddingLeft, paddingRight;
	Watched<bool> fitContent;

	void Apply();
	void Start() override { Apply(); }
	void Update() override { Apply(); }
};

} // namespace platform
