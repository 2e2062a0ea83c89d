#pragma once

#include "i18n/TextCatalog.h"
#include "ui/ConfirmationWindow.h"
#include "ui/UiLayout.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

// Makes a scene's confirmation window, hidden, from its layout
// (ui/confirmation.json) as the last child of `canvas`, which should lie
// over everything the window may be asked from.
class ConfirmationWindowBuilder {
public:
	static constexpr const char *File = "confirmation.json";
	// The widgets the window binds; the content check walks the same table.
	static const WidgetTable<ConfirmationWindow> Widgets;

	static ConfirmationWindow &Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts);
};
