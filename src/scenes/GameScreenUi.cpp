/*
 * Puts the top bar and the property windows' canvas on the screen and connects them to the clock
 * and the registry, which must both exist already. After Install, a tap travels from the
 * registry's OnPropertyTapped to OpenPropertyWindow, which shows the window for that property
 * unless the soldier panel has such taps ignored.
 */
#include "scenes/GameScreenUi.h"

#include "camera/MapCover.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "scenes/PropertyWindowTemplate.h"
#include "scenes/TopBar.h"
#include "ui/PropertyWindow.h"
#include "ui/SoldierPanel.h"
#include "ui/WorldMapController.h"

#include "platform/ui/Canvas.h"

void GameScreenUi::Install(platform::Engine &engine, PropertyManager &registry, TimerPanel &clock,
	const Screens &screens, Options options)
{
	auto &topCanvas = engine.CreateObject("CanvasTopBar");
	auto &topBarCanvas = topCanvas.AddComponent<platform::Canvas>();
	topBarCanvas.sortingOrder = options.topBarSortingOrder;
	topBarCanvas.keepToSafeArea = true;
	auto parts = TopBar::Build(topCanvas, screens.topBar, screens.texts);
	// Without a day bar the clock keeps the passedTime it had.
	if(parts.dayBar)
		clock.passedTime = parts.dayBar;
	if(parts.hud)
		parts.hud->gameObject().AddComponent<MapCover>();

	auto &windows = engine.CreateObject("CanvasPropertyWindows");
	auto &windowCanvas = windows.AddComponent<platform::Canvas>();
	windowCanvas.sortingOrder = options.windowSortingOrder;
	windowCanvas.keepToSafeArea = true;
	registry.canvasParent = &windows;
	registry.propertyWindowTemplate = PropertyWindowTemplate::Make(screens.propertyWindow, screens.texts);
	// Subscribed once the registry has its canvas and template; the handler is static, so no
	// receiving object has to be kept alive.
	registry.OnPropertyTapped.Subscribe<&GameScreenUi::OpenPropertyWindow>();

	engine.CreateObject("WorldMapController").AddComponent<WorldMapController>();
}

// While troop editing is on in the soldier section, taps on the map are for
// the arrows, not for the property windows.
void GameScreenUi::OpenPropertyWindow(Property &tapped)
{
	if(!SoldierPanel::IgnoresPropertyTaps())
		PropertyWindow::ShowFor(tapped);
}
