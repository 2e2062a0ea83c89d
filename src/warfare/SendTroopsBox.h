#pragma once

#include "platform/Singleton.h"
#include "warfare/BattleArrowController.h"

#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <cstdint>

// The dialog that sets how many soldiers an arrow's order carries, or takes
// soldiers back from an attack through the Abort arrow that faces it. It
// opens on a tapped arrow, step buttons change a working count, and it
// closes on confirm, on cancel, or when troop editing is switched off.
//
// The soldiers that leave a property must be the soldiers its orders
// deliver, so a held property's committed count is always the sum of its
// arrows' orders, and no order takes more than the garrison holds beyond the
// property's other orders. A step past that sets the count to the most the
// source can send; confirming clamps again, because retargeting the dialog
// to another arrow may carry over a count the new source cannot spare.
class SendTroopsBox : public platform::Singleton<SendTroopsBox> {
public:
	void Awake() override;
	void Start() override;

	void Activate(BattleArrowController *sourceArrow, BattleArrowController *opositeArrow);
	void AddSoldiers(std::int32_t nSoldiers);
	// The "All" step: the count becomes the most the tapped arrow can carry
	// (or, on an Abort arrow, take back); on a Disabled arrow nothing.
	void SendAll();
	void ConfirmSoldiers();
	void CancelOperation();
	bool IsActivated() const { return isActivaded; }

	std::int32_t NumberOfSoldiers() const { return numberOfSoldiers; }
	BattleArrowController *CurrentSourceArrow() const { return currentSourceArrow.Get(); }
	BattleArrowController *CurrentOpositeArrow() const { return currentOpositeArrow.Get(); }

	// The sum of the orders on a property's outgoing arrows.
	static std::int32_t OrdersOf(const Property &property);
	// The largest order the arrow may carry: its source's garrison less the
	// orders on the source's other arrows, never below 0.
	static std::int32_t MostToSend(const BattleArrowController &arrow);
	// The orders on the source's other arrows: what the arrow cannot have.
	static std::int32_t OrderedElsewhere(const BattleArrowController &arrow);

	float fadeDuration = 0.3f;
	platform::Ref<platform::Text> numberOfSoldiersText;

private:
	void UpdateText();
	void Fade(float to);
	void Close();
	std::int32_t MostToTakeBack() const;

	platform::Ref<platform::CanvasGroup> canvasGroup;
	platform::TweenHandle fade;
	bool isActivaded = false;
	platform::Ref<BattleArrowController> currentSourceArrow;
	platform::Ref<BattleArrowController> currentOpositeArrow;
	std::int32_t numberOfSoldiers = 0;
};
