/*
 * Finds the free band of the screen by trimming its top and bottom for each bar, and works out the
 * camera position that puts a world point at a chosen screen point.
 */
#include "camera/MapView.h"

#include "camera/MapCover.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

platform::Rect MapView::Visible(const platform::Engine &engine)
{
	platform::Rect screen = platform::RectTransform::ReferenceScreen();
	float top = screen.y, bottom = screen.y + screen.height;
	float middle = screen.Center().y;
	for(const MapCover *cover : engine.FindObjectsOfType<MapCover>()) {
		const auto *transform = cover->gameObject().GetComponent<platform::RectTransform>();
		if(!transform)
			continue;
		platform::Rect bar = transform->ScreenRect();
		bool onScreen = bar.width > 0 && bar.height > 0 && bar.x < screen.x + screen.width
			&& bar.x + bar.width > screen.x && bar.y < bottom && bar.y + bar.height > top;
		if(!onScreen)
			continue;
		// The half holding the bar's centre decides which edge it trims. On a screen 1000 high,
		// bars at 0 to 100 and 900 to 1000 leave 100 to 900.
		if(bar.Center().y < middle)
			top = std::max(top, bar.y + bar.height);
		else
			bottom = std::min(bottom, bar.y);
	}
	// Bars that meet or overlap give a height of 0, never a negative one.
	return {screen.x, top, screen.width, std::max(0.0f, bottom - top)};
}

platform::Vector2 MapView::CameraPositionShowing(const platform::Camera &camera, platform::Vector2 world,
	platform::Vector2 screen)
{
	// How far the screen point lies from the view's centre, in the world:
	// the same wherever the camera is.
	platform::Vector2 offset = camera.ScreenToWorldPoint(screen) - camera.Position();
	return world - offset;
}
