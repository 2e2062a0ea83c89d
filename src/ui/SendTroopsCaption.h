#pragma once

#include "core/ArrowType.h"
#include "i18n/Language.h"
#include "i18n/TextCatalog.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <string>

// The title and the route line of the send-troops dialog, kept in step with
// the arrow the dialog was opened on: "Enviar soldados" over "Home → Camp"
// for an order, "Recuar soldados" over the attack being called back for an
// Abort arrow (the soldiers come back along the opposite arrow). Both keep
// their last words while the dialog fades out, so the closing panel does not
// go blank. A route too long for its line is set smaller rather than run
// past the panel's edge (the map has names of twenty letters and more).
//
// The facts line says what the order draws on: the source's garrison and
// the soldiers it has on its other orders (which this one cannot take), or,
// for a call back, the soldiers in the attack. It follows them while open.
class SendTroopsCaption : public platform::Component {
public:
	void Update() override;

	// The words for an arrow in a language.
	std::string TitleFor(ArrowType kind, Language language) const;
	std::string RouteFor(BattleArrowController &arrow, BattleArrowController *opposite, Language language) const;
	std::string FactsFor(BattleArrowController &arrow, BattleArrowController *opposite, Language language) const;
	// The font size at which a text fits `width` pixels, at most `designSize`.
	static float FittingSize(const std::string &text, float designSize, float width);

	platform::Ref<SendTroopsBox> box;
	platform::Ref<platform::Text> title;
	platform::Ref<platform::Text> route;
	platform::Ref<platform::Text> facts;
	TextCatalog::Entry sendTitle{"Enviar soldados", "Send soldiers"};
	TextCatalog::Entry recallTitle{"Recuar soldados", "Call soldiers back"};
	TextCatalog::Entry closedTitle{"Passagem fechada", "No way through"};
	TextCatalog::Entry routeJoin{" → ", " → "};
	// {garrison} and {ordered} stand for the figures.
	TextCatalog::Entry sendFacts{"Guarnição: {garrison} · Em outras ordens: {ordered}",
		"Garrison: {garrison} · On other orders: {ordered}"};
	TextCatalog::Entry recallFacts{"No ataque: {ordered}", "In the attack: {ordered}"};
	float routeFontSize = 27;
	float routeWidth = 600;

private:
	platform::Ref<BattleArrowController> shownArrow;
	ArrowType shownKind = ArrowType::Disabled;
	Language shownLanguage = Language::Portuguese;
};
