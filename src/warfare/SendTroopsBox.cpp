/*
 * Edits one arrow's order through a working count that touches no property until it is confirmed.
 * Activate binds the arrows and loads an existing order, the step methods move the count within
 * limits worked out afresh from the garrison and the other orders, and ConfirmSoldiers writes the
 * order and then re-sums the source's committed soldiers. Confirming and cancelling both end in
 * Close, which clears the state for the next arrow.
 */
#include "warfare/SendTroopsBox.h"

#include "platform/Saturating.h"

#include "core/ArrowType.h"
#include "core/SoldierType.h"
#include "map/Property.h"
#include "warfare/BattleArrowController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <string>

void SendTroopsBox::Awake()
{
	canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
	if(auto *group = canvasGroup.Get()) {
		group->alpha = 0;
		group->interactable = false;
		group->blocksRaycasts = false;
	}
	isActivaded = false;
	numberOfSoldiers = 0;
}

// A group added to the object after the dialog was is found here instead.
void SendTroopsBox::Start()
{
	// Awake also resets the dialog, so it is not run again on one that is already open.
	if(!canvasGroup && !isActivaded)
		Awake();
	UpdateText();
}

std::int32_t SendTroopsBox::OrdersOf(const Property &property)
{
	std::int32_t sum = 0;
	// Arrows of other kinds carry no order and are passed over by the cast.
	for(const auto &arrow : property.ArrowsComingOut)
		if(auto *order = dynamic_cast<BattleArrowController *>(arrow.Get()))
			sum += order->GetSoldiersToBeTransfered();
	return sum;
}

std::int32_t SendTroopsBox::OrderedElsewhere(const BattleArrowController &arrow)
{
	const Property *from = arrow.Source();
	// The sum includes this arrow's own order, so that is taken off again: with orders of 30 and
	// 20, the arrow carrying 20 gets 30.
	return from ? OrdersOf(*from) - arrow.GetSoldiersToBeTransfered() : 0;
}

std::int32_t SendTroopsBox::MostToSend(const BattleArrowController &arrow)
{
	const Property *from = arrow.Source();
	if(!from)
		return 0;
	// The arrow's own order is not deducted, because confirming replaces it: a garrison of 100
	// with 30 ordered elsewhere allows 70. If the garrison has fallen below the other orders, the
	// result is 0.
	return std::max(from->GetSoldiers(SoldierType::InProperty) - OrderedElsewhere(arrow), 0);
}

void SendTroopsBox::SendAll()
{
	auto *arrow = currentSourceArrow.Get();
	if(!arrow)
		return;
	const ArrowType kind = arrow->GetTipo();
	if(kind == ArrowType::Abort)
		numberOfSoldiers = MostToTakeBack();
	else if(kind == ArrowType::Arrow || kind == ArrowType::Battle)
		numberOfSoldiers = MostToSend(*arrow);
	UpdateText();
}

std::int32_t SendTroopsBox::MostToTakeBack() const
{
	auto *opposite = currentOpositeArrow.Get();
	// No more can be taken back than the facing attack carries; without such an arrow that is
	// nothing.
	return opposite ? std::max(opposite->GetSoldiersToBeTransfered(), 0) : 0;
}

void SendTroopsBox::Fade(float to)
{
	// Stops the previous fade so that opening and closing in quick succession do not pull the
	// alpha both ways; the new one goes on from the current alpha.
	fade.Kill();
	if(auto *group = canvasGroup.Get())
		fade = engine().Tweens().Float(*group, group->alpha, to, fadeDuration, platform::Ease::Linear,
			[target = canvasGroup](float alpha) {
				if(auto *faded = target.Get())
					faded->alpha = alpha;
			});
}

void SendTroopsBox::Activate(BattleArrowController *sourceArrow, BattleArrowController *opositeArrow)
{
	Fade(1);
	if(auto *group = canvasGroup.Get()) {
		group->interactable = true;
		group->blocksRaycasts = true;
	}
	currentSourceArrow = sourceArrow;
	currentOpositeArrow = opositeArrow;
	isActivaded = true;
	// An arrow without an order leaves the count as it stands: 0 after a Close, or the previous
	// arrow's count if the dialog was still open.
	if(sourceArrow && sourceArrow->GetSoldiersToBeTransfered() > 0) {
		numberOfSoldiers = sourceArrow->GetSoldiersToBeTransfered();
		UpdateText();
	}
}

void SendTroopsBox::AddSoldiers(std::int32_t nSoldiers)
{
	auto *arrow = currentSourceArrow.Get();
	if(arrow && nSoldiers != 0) {
		ArrowType kind = arrow->GetTipo();
		// A step of any size moves the count without wrapping past its ends.
		std::int32_t wanted = platform::SaturatingAdd(numberOfSoldiers, nSoldiers);
		// Downward steps need only the floor of 0; upward ones are capped by the arrow's kind. At
		// 60 with a most of 70, a step of 25 gives 70.
		if(kind != ArrowType::Disabled && nSoldiers < 0)
			numberOfSoldiers = std::max(wanted, 0);
		else if(kind == ArrowType::Abort)
			numberOfSoldiers = std::min(wanted, MostToTakeBack());
		else if(kind == ArrowType::Arrow || kind == ArrowType::Battle)
			numberOfSoldiers = std::min(wanted, MostToSend(*arrow));
	}
	UpdateText();
}

void SendTroopsBox::ConfirmSoldiers()
{
	auto *arrow = currentSourceArrow.Get();
	auto *opposite = currentOpositeArrow.Get();
	if(arrow) {
		switch(arrow->GetTipo()) {
		case ArrowType::Arrow:
		case ArrowType::Battle:
			if(Property *from = arrow->Source()) {
				// MostToSend is never negative, which keeps the clamp's bounds in order. The new
				// order must be stored before OrdersOf sums, or the committed count would still
				// hold the old one.
				arrow->SetSoldiersToBeTransfered(std::clamp(numberOfSoldiers, 0, MostToSend(*arrow)));
				from->SetSoldiers(SoldierType::ToGetOut, OrdersOf(*from));
			}
			arrow->UpdateArrowText();
			break;
		case ArrowType::Abort:
			if(opposite) {
				std::int32_t back = std::clamp(numberOfSoldiers, 0, MostToTakeBack());
				// Taking back 15 from an attack of 40 leaves 25, and the attacker's committed
				// count is then summed again from its arrows.
				opposite->SetSoldiersToBeTransfered(opposite->GetSoldiersToBeTransfered() - back);
				if(Property *attacker = opposite->Source())
					attacker->SetSoldiers(SoldierType::ToGetOut, OrdersOf(*attacker));
				opposite->UpdateArrowText();
			}
			break;
		case ArrowType::Disabled:
			break;
		}
	}

	Fade(0);
	// Input is cut at once, not when the fade ends, so a second tap on the fading dialog cannot
	// confirm again.
	if(auto *group = canvasGroup.Get()) {
		group->interactable = false;
		group->blocksRaycasts = false;
	}
	if(arrow && arrow->Source())
		arrow->Source()->UpdateSoldierInfo();
	if(opposite && opposite->Source())
		opposite->Source()->UpdateSoldierInfo();
	Close();
}

void SendTroopsBox::CancelOperation()
{
	// Orders and committed counts stay as they were; only the working count is lost.
	Fade(0);
	if(auto *group = canvasGroup.Get()) {
		group->interactable = false;
		group->blocksRaycasts = false;
	}
	Close();
}

void SendTroopsBox::Close()
{
	// Without this reset, the next arrow that has no order would open with the old count.
	numberOfSoldiers = 0;
	currentSourceArrow = nullptr;
	currentOpositeArrow = nullptr;
	UpdateText();
	isActivaded = false;
}

void SendTroopsBox::UpdateText()
{
	if(auto *text = numberOfSoldiersText.Get())
		text->text = std::to_string(numberOfSoldiers);
}
