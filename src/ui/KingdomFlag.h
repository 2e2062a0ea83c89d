#pragma once

#include "core/Kingdom.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

#include <optional>

class StartingKingdomController;

// The player's flag: a cloth in the kingdom's colour with its emblem. It
// follows the player's kingdom, which a continued game learns only when its
// load sequence has read the save, so it looks again each frame and draws
// only when the kingdom changed.
class KingdomFlag : public platform::Component {
public:
	void Update() override;
	void Show(Kingdom kingdom);

	platform::Ref<platform::Image> cloth;
	platform::Ref<platform::Image> emblem;

private:
	std::optional<Kingdom> shown;
	platform::Ref<StartingKingdomController> starting;
};
