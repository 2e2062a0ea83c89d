#pragma once

#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <filesystem>

// Builds the send-troops dialog of the game screen: a parchment panel over
// the interface canvas, just above the tab bar, with its title and route, the
// big working count, one step button per step of warfare/troops.json, and the
// cancel and confirm buttons, all under the CanvasGroup that SendTroopsBox
// fades. The look is design data (content/ui/send-troops.json, the texts in
// content/texts/send-troops.json); missing or bad values are logged and the
// dialog is still made, with whatever pieces could be built.
class SendTroopsDialog {
public:
	static SendTroopsBox &Build(platform::Engine &engine, platform::GameObject &canvasHUD,
		const std::filesystem::path &contentFolder);
};
