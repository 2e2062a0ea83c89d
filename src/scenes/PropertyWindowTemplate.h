#pragma once

#include "i18n/TextCatalog.h"
#include "ui/PropertyWindow.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/Scene.h"

// The property-window template of the game scene, made from design data:
// the layout of content/ui/property-window.json (with its fade time) and
// the fixed texts. The scene builder hands the
// result to the property registry (propertyWindowTemplate); each tap on a
// property instantiates it under the registry's canvasParent.
//
// The root becomes the window (it needs a rectangle and a group); the
// widgets of Widgets are bound to the window's fields and its buttons to
// its actions by name. The content
// check walks the same table and reports a widget the layout lacks; the
// window goes without it.
class PropertyWindowTemplate {
public:
	static const WidgetTable<PropertyWindow> Widgets;
	static platform::Template Make(const UiLayout &layout, const TextCatalog &texts);
};
