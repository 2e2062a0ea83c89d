/*
 * Fits the reference screen into a window, converts rectangles to window pixels, and keeps the one
 * current viewport that the whole program reads.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

namespace platform {
namespace {

Viewport current;

} // namespace

Viewport Viewport::Fit(float windowWidth, float windowHeight, Insets safeArea)
{
	Viewport viewport;
	// The tighter side sets the scale: a 1080x2400 window gives min(1.5, 1.875) = 1.5, so the
	// screen is 720x1600.
	viewport.scale = std::max(0.0f, std::min(windowWidth / referenceWidth, windowHeight / referenceHeight));
	// A window without area keeps scale 0 and the default size, which avoids the divisions below.
	if(viewport.scale <= 0)
		return viewport;
	viewport.size = {windowWidth / viewport.scale, windowHeight / viewport.scale};
	float toReference = 1 / viewport.scale;
	viewport.safeArea = {std::max(0.0f, safeArea.left) * toReference, std::max(0.0f, safeArea.top) * toReference,
		std::max(0.0f, safeArea.right) * toReference, std::max(0.0f, safeArea.bottom) * toReference};
	return viewport;
}

Rect Viewport::ToWindow(Rect reference) const
{
	Vector2 corner = ToWindow(reference.Min());
	return {corner.x, corner.y, reference.width * scale, reference.height * scale};
}

Rect Viewport::SafeScreen() const
{
	float width = std::max(0.0f, size.x - safeArea.left - safeArea.right);
	float height = std::max(0.0f, size.y - safeArea.top - safeArea.bottom);
	return {safeArea.left, safeArea.top, width, height};
}

const Viewport &Viewport::Current()
{
	return current;
}

void Viewport::SetCurrent(const Viewport &viewport)
{
	current = viewport;
}

} // namespace platform
