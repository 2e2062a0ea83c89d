/*
 * Builds a scene with one canvas and one camera and turns simulated finger input into counts that
 * a test can check. Buttons and map objects made by the helpers report to one shared recorder, so
 * its counters add up over the whole test and over all of them. Each pointer helper hands its
 * event to the engine and then runs a frame, so the outcome can be read right after the call.
 */
#pragma once

#include "EngineWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

// Counts what the widgets and map objects of a test raise.
class Recorder : public platform::Component {
public:
	int clicks = 0, presses = 0, releases = 0, taps = 0, changes = 0;
	void Click() { ++clicks; }
	void Press() { ++presses; }
	void Release() { ++releases; }
	void Tap() { ++taps; }
	void Change() { ++changes; }
};

// A camera of half-height 5 at the origin (128 reference pixels a unit), one
// canvas, and helpers that place widgets and map objects and press on them.
class UiTestScene : public EngineWorld {
protected:
	UiTestScene()
	{
		Create("Main Camera").AddComponent<platform::Camera>();
		canvas = &Create("Canvas");
		canvas->AddComponent<platform::Canvas>();
		recorder = &Create("Recorder").AddComponent<Recorder>();
	}

	// The centre is measured in reference pixels from the top-left corner of the parent, or of the
	// canvas when none is given, with y growing downwards. The Image gives the widget a surface
	// that stops presses even when nothing listens to it.
	platform::GameObject &Widget(const std::string &name, platform::Vector2 centre, platform::Vector2 size,
		platform::GameObject *parent = nullptr)
	{
		auto &object = Create(name, parent ? parent : canvas);
		object.AddComponent<platform::RectTransform>().Place({0, 0}, centre, size);
		object.AddComponent<platform::Image>();
		return object;
	}
	platform::Button &ButtonAt(platform::Vector2 centre, platform::Vector2 size = {200, 100})
	{
		auto &button = Widget("Button", centre, size).AddComponent<platform::Button>();
		button.onClick.Subscribe<&Recorder::Click>(recorder);
		return button;
	}
	// Takes world units, while the pointer helpers take reference pixels: an object at (1, 0) lies
	// 128 pixels right of the camera's centre.
	platform::MapTapTarget &MapObject(platform::Vector2 world, int sortingOrder = 0)
	{
		auto &object = Create("Property");
		object.transform.localPosition = {world.x, world.y, 0};
		auto &sprite = object.AddComponent<platform::SpriteRenderer>();
		sprite.sprite = "property.svg";
		sprite.sortingOrder = sortingOrder;
		auto &target = object.AddComponent<platform::MapTapTarget>();
		target.onPress.Subscribe<&Recorder::Press>(recorder);
		target.onRelease.Subscribe<&Recorder::Release>(recorder);
		target.onTap.Subscribe<&Recorder::Tap>(recorder);
		return target;
	}

	void Down(platform::Vector2 at, int finger = 0) { engine->Input().PointerDown(finger, at); Frames(1); }
	void Move(platform::Vector2 at, int finger = 0) { engine->Input().PointerMove(finger, at); Frames(1); }
	void Up(platform::Vector2 at, int finger = 0) { engine->Input().PointerUp(finger, at); Frames(1); }
	// Takes two frames, one that sees the press and one that sees the release.
	void Tap(platform::Vector2 at) { Down(at); Up(at); }

	platform::GameObject *canvas = nullptr;
	Recorder *recorder = nullptr;
};
