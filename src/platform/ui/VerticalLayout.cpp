/*
 * Stacks the active children that have a RectTransform by carrying a running y down from the top
 * padding and past each row's height.
 */
#include "platform/ui/VerticalLayout.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void VerticalLayout::Apply()
{
	float y = paddingTop;
	bool any = false;
	for(const auto &child : gameObject().Children()) {
		if(child->IsDestroyed() || !child->ActiveSelf())
			continue;
		auto *row = child->GetComponent<RectTransform>();
		if(!row)
			continue;
		if(any)
			y += spacing;
		any = true;
		row->anchorMin = {0, 0};
		row->anchorMax = {1, 0};
		row->pivot = {0.5f, 0};
		row->anchoredPosition = {(paddingLeft - paddingRight) / 2, y};
		// Relative to the stretched anchors: paddings of 10 left and 30 right narrow the row by 40
		// and shift its centre by -10.
		row->sizeDelta.Set(&Vector2::x, -(paddingLeft + paddingRight));
		y += row->sizeDelta->y;
	}
	if(fitContent)
		if(auto *own = gameObject().GetComponent<RectTransform>())
			own->sizeDelta.Set(&Vector2::y, y + paddingBottom);
}

} // namespace platform
