#include "warfare/BattleArrowController.h"

#include "audio/AudioPlayer.h"
#include "core/BattleInformation.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "warfare/SendTroopsBox.h"

#include "platform/render/MapTapTarget.h"

#include <algorithm>
#include <cmath>
#include <string>

void BattleArrowController::SetSourceAndDestination(Property *newSource, Property *newDestination)
{
	source = newSource;
	destination = newDestination;
	opositeArrow = nullptr;
}

void BattleArrowController::Start()
{
	TimerPanel::OnDayEnd.Subscribe<&BattleArrowController::TimerPanel_OnDayEnd>(this);
	ArrowText = gameObject().GetComponentInChildren<platform::Text>(true);
	if(auto *tap = gameObject().GetComponentInChildren<platform::MapTapTarget>(true))
		tap->onTap.Subscribe<&BattleArrowController::OnClick>(this);
	UpdateArrowText();
}

platform::SpriteRenderer *BattleArrowController::ArrowImage()
{
	if(!image)
		image = gameObject().GetComponentInChildren<platform::SpriteRenderer>(true);
	return image.Get();
}

// A picture on a child is switched off with its object (its tap box goes
// with it); one on the arrow's own object can only turn transparent, since
// switching the arrow off would also hide its number.
void BattleArrowController::ShowImage(bool shown)
{
	auto *picture = ArrowImage();
	if(!picture)
		return;
	if(&picture->gameObject() != &gameObject())
		picture->gameObject().SetActive(shown);
	else
		picture->color.Set(&platform::Color::a, shown ? 1.0f : 0.0f);
}

void BattleArrowController::SetTipo(ArrowType type)
{
	tipo = type;
	auto *picture = ArrowImage();
	switch(type) {
	case ArrowType::Arrow:
		ShowImage(true);
		if(picture)
			picture->sprite = Arrow;
		break;
	case ArrowType::Battle:
		ShowImage(true);
		if(picture)
			picture->sprite = Battle;
		break;
	case ArrowType::Abort:
		ShowImage(false);
		if(picture)
			picture->sprite = Abort;
		break;
	case ArrowType::Disabled:
		ShowImage(false);
		break;
	}
}

void BattleArrowController::CreateSoldierButton()
{
	if(!source || !destination)
		return;
	bool fromHeld = source->dominated;
	bool toHeld = destination->dominated;
	if(fromHeld)
		SetTipo(toHeld ? ArrowType::Arrow : ArrowType::Battle);
	else
		SetTipo(toHeld ? ArrowType::Abort : ArrowType::Disabled);
}

BattleArrowController *BattleArrowController::OpositeArrow()
{
	if(!opositeArrow && destination)
		for(const auto &candidate : destination->ArrowsComingOut)
			if(candidate && candidate->Destination() == source.Get()) {
				opositeArrow = dynamic_cast<BattleArrowController *>(candidate.Get());
				break;
			}
	return opositeArrow.Get();
}

void BattleArrowController::UpdateSoldierButton(int callNumber)
{
	CreateSoldierButton();
	auto *back = OpositeArrow();
	if(callNumber <= 0 && back)
		back->UpdateSoldierButton(1);
}

platform::Vector2 BattleArrowController::FindIdealPosition(platform::Vector3 circleCenter, float radius,
	platform::Vector3 SetaPos) const
{
	platform::Vector2 direction = (SetaPos - circleCenter).XY();
	float length = direction.Length();
	if(length <= 0)
		return circleCenter.XY();
	return circleCenter.XY() + direction * (radius / length);
}

void BattleArrowController::SetPosition()
{
	if(!source || !destination)
		return;
	platform::Vector3 centre = source->gameObject().WorldPosition();
	platform::Vector3 marker = destination->gameObject().WorldPosition();
	if(auto *direction = source->GetArrowDirection(&destination->gameObject()))
		marker = direction->WorldPosition();

	platform::Vector3 aim = (centre + marker) * 0.5f;
	platform::Vector2 placed = FindIdealPosition(centre, distanceFromCentre, aim);
	gameObject().SetWorldPosition({placed.x, placed.y, 0});

	// The picture points up unturned; this turns it from the source toward
	// the marker.
	double angle = std::atan2(static_cast<double>(centre.y - marker.y), static_cast<double>(centre.x - marker.x));
	gameObject().transform.localRotation = static_cast<float>(angle * 57.29578 + 90);
}

void BattleArrowController::OnClick()
{
	SendTroopsBox::Instance().Activate(this, OpositeArrow());
	AudioPlayer::Instance().Play("arrow");
}

std::int32_t BattleArrowController::TakeBackOrder()
{
	std::int32_t order = SoldiersToBeTransfered;
	SoldiersToBeTransfered = 0;
	UpdateArrowText();
	return order;
}

void BattleArrowController::UpdateArrowText()
{
	if(shownCount == SoldiersToBeTransfered)
		return;
	if(auto *text = ArrowText.Get()) {
		text->text = SoldiersToBeTransfered == 0 ? std::string(" ") : std::to_string(SoldiersToBeTransfered);
		shownCount = SoldiersToBeTransfered;
		FitNumberPlate(*text);
	}
}

// A plate on the number's own object lies under it only while there is an
// order, and widens from a disc for the digits past the second.
void BattleArrowController::FitNumberPlate(const platform::Text &number)
{
	auto *plate = number.gameObject().GetComponent<platform::SpriteRenderer>();
	if(!plate)
		return;
	if(!plateHeight)
		plateHeight = plate->size->y;
	bool shown = SoldiersToBeTransfered != 0;
	plate->color.Set(&platform::Color::a, shown ? 1.0f : 0.0f);
	float digits = static_cast<float>(number.text->size());
	plate->size = {std::max(*plateHeight, number.fontSize * (0.6f * digits + 0.3f)), *plateHeight};
}

void BattleArrowController::TimerPanel_OnDayEnd()
{
	std::int32_t n = SoldiersToBeTransfered;
	// An arrow without an order changes no count, so neither its ends nor
	// their labels need looking at: most arrows carry none, and the day end
	// would otherwise touch two properties and two labels for every arrow.
	if(n == 0) {
		UpdateArrowText();
		return;
	}
	auto *to = destination.Get();
	if(!to)
		return;
	auto *from = source.Get();
	if(to->dominated)
		to->AddSoldiers(SoldierType::InProperty, n);
	else if(from) {
		BattleInformation record(from->kingdom, to->kingdom, n, to->GetSoldiers(SoldierType::InProperty));
		to->AddSoldiers(SoldierType::Enemy, n, record);
	}
	SoldiersToBeTransfered = 0;
	UpdateArrowText();
	if(from)
		from->UpdateSoldierInfo();
	to->UpdateSoldierInfo();
}
