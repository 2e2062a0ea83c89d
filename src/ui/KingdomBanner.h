#pragma once

#include "core/Kingdom.h"
#include "i18n/Language.h"
#include "i18n/TextCatalog.h"
#include "ui/KingdomNames.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// The banner that tells a new game's player which kingdom is theirs: the
// kingdom's name on a band in its colour, beside its flag, for a few
// seconds, then it fades away. It takes no touch and waits for nothing but
// the tutorial: when the game offers the tour, the banner comes once the tour
// is closed. A continued game's player knows their kingdom, so it stays
// hidden then.
class KingdomBanner : public platform::Component {
public:
	void Start() override;

	bool Showing() const { return showing; }

	float seconds = 3.5f;
	float fadeDuration = 0.4f;
	// "Você é o" / "You are the", over the name ("Reino Roxo" / "Purple Kingdom").
	TextCatalog::Entry lead{"Você é o", "You are the"};
	KingdomNames names;

	platform::Ref<platform::CanvasGroup> group;
	platform::Ref<platform::Text> leadLabel, nameLabel;
	platform::Ref<platform::Image> band;

private:
	platform::Sequence ShowThenFade();

	bool showing = false;
};
