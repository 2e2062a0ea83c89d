#pragma once

#include "core/ArrowType.h"
#include "map/Property.h"
#include "map/PropertyArrow.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

// A troop-order arrow: one per direction of each link, belonging to its
// source and pointing at its destination. It carries the order, the soldiers
// that move along it at the next day end: into the destination's garrison
// when the player holds it, otherwise as attackers with an attack record.
// Its kind (Arrow, Battle, Abort, Disabled) follows the holders of its two
// ends and picks its picture; a tap opens the send-troops dialog.
//
// The arrow's object is made from a template: the first SpriteRenderer on
// it or below is its picture (drawn pointing up before it is turned), the
// first Text its number (with a picture of its own object as the number's
// plate), the first MapTapTarget takes its taps. A hidden
// kind (Abort, Disabled) switches the picture's object off, and with it the
// tap box when they share an object, so hidden arrows take no taps.
//
// When the source has no direction marker for the destination, the arrow
// points at the destination's centre instead: it still shows where the
// soldiers go, and the map's log line names the missing marker.
class BattleArrowController : public PropertyArrow {
	// What every day end reads comes first, next to the object's header: a
	// large map has tens of thousands of arrows, most of them without orders.
	std::int32_t SoldiersToBeTransfered = 0;
	std::optional<std::int32_t> shownCount; // what ArrowText shows
	platform::Ref<Property> source;
	platform::Ref<Property> destination;

public:
	static constexpr float distanceFromCentre = 0.45f;

	void SetSourceAndDestination(Property *newSource, Property *newDestination) override;
	Property *Source() const override { return source.Get(); }
	Property *Destination() const override { return destination.Get(); }

	std::int32_t GetSoldiersToBeTransfered() const { return SoldiersToBeTransfered; }
	void SetSoldiersToBeTransfered(std::int32_t soldiers) { SoldiersToBeTransfered = soldiers; }
	std::int32_t TakeBackOrder() override;

	ArrowType GetTipo() const override { return tipo; }
	void SetTipo(ArrowType type);
	void CreateSoldierButton() override;
	void UpdateSoldierButton(int callNumber) override;
	void SetPosition() override;
	void SetNumSoldierFather(platform::GameObject *label) override { NumSoldierFather = label; }
	platform::GameObject *NumSoldierFatherObject() const { return NumSoldierFather.Get(); }

	// The arrow of the same link pointing back; looked up on first need,
	// none while the destination has no such arrow.
	BattleArrowController *OpositeArrow();

	void OnClick();
	void UpdateArrowText();

	void Start() override;

	// The pictures of the kinds Arrow, Battle and Abort.
	std::string Arrow = "warfare/arrow.svg";
	std::string Battle = "warfare/battle.svg";
	std::string Abort = "warfare/abort.svg";

private:
	void TimerPanel_OnDayEnd();
	platform::Vector2 FindIdealPosition(platform::Vector3 circleCenter, float radius, platform::Vector3 SetaPos) const;
	platform::SpriteRenderer *ArrowImage();
	void ShowImage(bool shown);
	void FitNumberPlate(const platform::Text &number);

	ArrowType tipo = ArrowType::Disabled;
	platform::Ref<BattleArrowController> opositeArrow;
	platform::Ref<platform::Text> ArrowText;
	platform::Ref<platform::GameObject> NumSoldierFather;
	platform::Ref<platform::SpriteRenderer> image;
	std::optional<float> plateHeight;
};
