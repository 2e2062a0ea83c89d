#pragma once

#include "i18n/TextCatalog.h"
#include "scenes/SendTroopsDesign.h"
#include "scenes/TroopsDesign.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

// Makes the send-troops dialog of the game screen: a parchment panel over
// the interface canvas, just above the tab bar, with its title and route, the
// big working count, one step button per step of troops.json, and the
// cancel and confirm buttons, all under the CanvasGroup that SendTroopsBox
// fades. The dialog is made with whatever pieces its layout has.
class SendTroopsDialogBuilder {
public:
	static SendTroopsBox &Build(platform::Engine &engine, platform::GameObject &canvasHUD,
		const SendTroopsDesign &design, const TroopsDesign &troops, const TextCatalog &texts);
};
