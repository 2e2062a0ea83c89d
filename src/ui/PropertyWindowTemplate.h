#pragma once

#include "platform/Scene.h"

#include <filesystem>

// The property-window template of the game scene, made from design data:
// content/ui/property-window.json (the layout and the fade time) and
// content/ui/texts.json (its fixed texts). The scene builder hands the
// result to the property registry (propertyWindowTemplate); each tap on a
// property instantiates it under the registry's canvasParent.
//
// The layout's widgets are found by name: the root becomes the window (it
// needs a rectangle and a group), "propertyName", "icon", "propertyLevel",
// "riqResource", "aliResource" and "conResource" are bound to the window's
// fields, and the buttons "upgradeButton" and "giveUpButton" to its actions.
// A name the layout lacks is logged once, when the template is made.
class PropertyWindowTemplate {
public:
	static platform::Template Load(const std::filesystem::path &contentFolder);
};
