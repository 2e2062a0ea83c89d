#pragma once

#include "i18n/TextCatalog.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"

class Property;
class PropertyManager;
class TimerPanel;

// What the game scene needs of this library for the top bar and the
// property window, in one call the scene builder makes after the map exists:
// - a canvas with the top bar (its HudInfoManager), whose day bar becomes the
//   day clock's passedTime;
// - an overlay canvas above it, the registry's canvasParent for windows;
// - the registry's property-window template, and its tap handler, which
//   flies the camera and opens a window;
// - the map's touch surface (WorldMapController), read by the camera.
class GameScreenUi {
public:
	struct Options {
		int topBarSortingOrder = 10;
		int windowSortingOrder = 20;
	};

	// The design data of the two screens.
	struct Screens {
		const UiLayout &topBar;
		const UiLayout &propertyWindow;
		const TextCatalog &texts;
	};

	static void Install(platform::Engine &engine, PropertyManager &registry, TimerPanel &clock,
		const Screens &screens, Options options);
	static void Install(platform::Engine &engine, PropertyManager &registry, TimerPanel &clock,
		const Screens &screens)
	{
		Install(engine, registry, clock, screens, Options{});
	}

	// The registry's tap handler.
	static void OpenPropertyWindow(Property &tapped);
};
