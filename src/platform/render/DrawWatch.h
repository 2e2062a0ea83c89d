#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Engine;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class VerticalLayout;

// Tells whether the next frame may look different from the last one looked
// at, without building the draw list or walking the UI, so that a frame in
// which nothing changed costs next to nothing.
//
// Two sources: the engine's dirty mark (the scene's shape changed, a tween
// ran, input came), and what the game writes straight
// into the fields of the scene (a position, a picture, a colour, a text, an
// alpha), which no setter sees: those are compared with what they held when
// last looked at, from the engine's lists of objects and of each class of
// drawable, a few bytes each. Whatever the draw list reads must be watched
// here: every object's transform, and the fields of sprites, texts, images,
// canvases, groups, rectangles, layouts, buttons' tints and cameras.
class DrawWatch {
public:
	// True when something may have changed since the last call (and at the
	// first); clears the engine's mark.
	bool Changed(Engine &engine);

private:
	// What one component of a class shows: taken with Of, compared with Same.
	struct SpriteLook {
		std::string sprite;
		Vector2 size;
		Color color;
		int sortingOrder;
		static SpriteLook Of(const SpriteRenderer &sprite);
		bool Same(const SpriteRenderer &sprite) const;
	};
	struct TextLook {
		std::string text;
		Color color, outlineColor;
		float fontSize, outlineWidth;
		int alignment, verticalAlignment, sortingOrder;
		bool wrap, bold;
		static TextLook Of(const Text &text);
		bool Same(const Text &text) const;
	};
	struct ImageLook {
		std::string picture;
		Color color;
		float fill;
		bool preserveAspect;
		static ImageLook Of(const Image &image);
		bool Same(const Image &image) const;
	};
	struct RectLook {
		Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
		static RectLook Of(const RectTransform &rect);
		bool Same(const RectTransform &rect) const;
	};
	struct LayoutLook {
		float spacing, paddingTop, paddingBottom, paddingLeft, paddingRight;
		bool fitContent;
		static LayoutLook Of(const VerticalLayout &layout);
		bool Same(const VerticalLayout &layout) const;
	};
	struct CanvasLook {
		int sortingOrder;
		bool keepToSafeArea;
		static CanvasLook Of(const Canvas &canvas);
		bool Same(const Canvas &canvas) const;
	};
	struct GroupLook {
		float alpha;
		bool interactable, blocksRaycasts;
		static GroupLook Of(const CanvasGroup &group);
		bool Same(const CanvasGroup &group) const;
	};
	struct CameraLook {
		float orthographicSize;
		Color backgroundColor;
		static CameraLook Of(const Camera &camera);
		bool Same(const Camera &camera) const;
	};
	struct ButtonLook {
		Color tint;
		const void *target;
		static ButtonLook Of(const Button &button);
		bool Same(const Button &button) const;
	};

	template <class T, class Look>
	static bool Compare(const Engine &engine, std::vector<Look> &seen, bool refill);

	const Engine *watched = nullptr;
	std::uint64_t structureVersion = 0;
	std::vector<Transform> transforms;
	std::vector<SpriteLook> sprites;
	std::vector<TextLook> texts;
	std::vector<ImageLook> images;
	std::vector<RectLook> rects;
	std::vector<LayoutLook> layouts;
	std::vector<CanvasLook> canvases;
	std::vector<GroupLook> groups;
	std::vector<CameraLook> cameras;
	std::vector<ButtonLook> buttons;
};

} // namespace platform
