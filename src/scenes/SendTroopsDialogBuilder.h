#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/SendTroopsDesign.h"
#include "scenes/TroopsDesign.h"
#include "ui/SendTroopsCaption.h"
#include "ui/WidgetTable.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

// Makes the send-troops dialog of the game screen: a parchment panel over
// the interface canvas, just above the tab bar, with its title and route, the
// big working count, one step button per step of troops.json, and the
// cancel and confirm buttons, all under the CanvasGroup that SendTroopsBox
// fades. The dialog is made with whatever pieces its layout has; they are
// those of BoxWidgets and CaptionWidgets, which the content check walks too.
class SendTroopsDialogBuilder {
public:
	// The repeated row the step buttons go into.
	static constexpr const char *Steps = "steps";
	static const WidgetTable<SendTroopsBox> BoxWidgets;
	static const WidgetTable<SendTroopsCaption> CaptionWidgets;

	static SendTroopsBox &Build(platform::Engine &engine, platform::GameObject &canvasHUD,
		const SendTroopsDesign &design, const TroopsDesign &troops, const TextCatalog &texts);
};
