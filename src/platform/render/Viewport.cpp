#include "platform/render/Viewport.h"

#include <algorithm>

namespace platform {

Viewport Viewport::Fit(float windowWidth, float windowHeight)
{
	Viewport viewport;
	viewport.scale = std::max(0.0f, std::min(windowWidth / referenceWidth, windowHeight / referenceHeight));
	viewport.offset = {(windowWidth - referenceWidth * viewport.scale) / 2,
		(windowHeight - referenceHeight * viewport.scale) / 2};
	return viewport;
}

Rect Viewport::ToWindow(Rect reference) const
{
	Vector2 corner = ToWindow(reference.Min());
	return {corner.x, corner.y, reference.width * scale, reference.height * scale};
}

} // namespace platform
