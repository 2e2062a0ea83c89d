#pragma once

#include "platform/ui/Rect.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class PointerTarget;

// One widget object met while walking the UI, with what its parents pass down.
struct UiNode {
	GameObject *object = nullptr;
	Rect rect;                 // on the reference screen, scale included
	float scale = 1;           // product of the localScales down to here (text sizes follow it)
	float alpha = 1;           // product of the enclosing groups' alphas
	bool interactable = true;  // every enclosing group is interactable
	bool blocksRaycasts = true;
	std::optional<Rect> clip;  // the enclosing masks' rectangle: nothing outside is drawn or pressed
};

// The topmost graphic under a point and the target that takes the press.
struct UiHit {
	Graphic *graphic = nullptr;
	PointerTarget *target = nullptr; // first one at or above the graphic; may be none
};

// Walks the screen-space UI in drawing order: canvases by sorting order,
// then each canvas's active objects depth first, parents before children.
// Vertical layouts are applied as the walk reaches them, so what is visited
// is where it will be drawn. Drawing and hit testing both walk through here,
// so a press lands on what the player sees on top.
class UiTree {
public:
	static std::vector<Canvas *> CanvasesInOrder(const Engine &engine);
	static void Visit(const Engine &engine, const std::function<void(const UiNode &)> &visit);
	// The topmost graphic catching presses at `point` (reference pixels);
	// none when the press falls through to the world.
	static UiHit Raycast(const Engine &engine, Vector2 point);
};

} // namespace platform
