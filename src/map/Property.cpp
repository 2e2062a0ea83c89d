#include "map/Property.h"

#include "platform/Saturating.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "map/BattleList.h"
#include "map/LineManager.h"
#include "map/NumSoldiersTextController.h"
#include "map/PropertyArrow.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

void Property::Start()
{
	TimerPanel::OnDayEnd.Subscribe<&Property::OnDayEnd>(this);
	TimerPanel::OnAfterDayEnd.Subscribe<&Property::OnAfterDayEnd>(this);
	TimerPanel::OnBattleEnded.Subscribe<&Property::OnBattleEnd>(this);

	auto &game = GameManager::Instance();
	EditButtons = game.EditButtons;

	if(!dominated)
		soldiers = engine().Rng().Range(10, 20);

	if(game.NumSoldier.build) {
		auto &label = engine().Instantiate(game.NumSoldier, game.CanvasBattle.Get());
		label.SetWorldPosition(gameObject().WorldPosition());
		soldierLabel = label.GetComponent<NumSoldiersTextController>();
		if(soldierLabel)
			soldierLabel->Owner = &gameObject();
		NumSoldier = &label;
	}

	// The arrows come from the GameManager's template; a scene without one
	// (no troop orders yet) simply has none.
	if(game.arrowTemplate.build)
		for(const auto &neighbour : Neighbors) {
			if(!neighbour)
				continue;
			auto &object = engine().Instantiate(game.arrowTemplate, EditButtons.Get());
			auto *arrow = object.GetComponent<PropertyArrow>();
			if(!arrow) {
				platform::Log::Error("The arrow template makes no troop-order arrow; " + gameObject().Name()
					+ " has no arrow toward " + neighbour->gameObject().Name() + ".");
				engine().Destroy(object);
				continue;
			}
			arrow->SetSourceAndDestination(this, neighbour.Get());
			arrow->CreateSoldierButton();
			arrow->SetNumSoldierFather(NumSoldier.Get());
			arrow->SetPosition();
			ArrowsComingOut.emplace_back(arrow);
			neighbour->ArrowsComingIn.emplace_back(arrow);
		}

	if(auto *target = gameObject().GetComponent<platform::MapTapTarget>())
		target->onTap.Subscribe<&Property::OnTap>(this);

	UpdateSoldierInfo();
	originalKingdom = kingdom;
}

void Property::OnApplicationQuit()
{
	TimerPanel::OnDayEnd.Unsubscribe<&Property::OnDayEnd>(this);
}

std::int32_t Property::GetSoldiers(SoldierType type) const
{
	switch(type) {
	case SoldierType::InProperty: return soldiers;
	case SoldierType::Enemy: return EnemySoldiers;
	case SoldierType::ToGetOut: return SoldiersToGetOut;
	}
	return 0;
}

void Property::SetSoldiers(SoldierType type, std::int32_t num)
{
	switch(type) {
	case SoldierType::InProperty: soldiers = num; break;
	case SoldierType::Enemy: EnemySoldiers = num; break;
	case SoldierType::ToGetOut: SoldiersToGetOut = num; break;
	}
}

void Property::AddSoldiers(SoldierType type, std::int32_t num)
{
	SetSoldiers(type, platform::SaturatingAdd(GetSoldiers(type), num));
}

void Property::AddSoldiers(SoldierType type, std::int32_t num, const BattleInformation &battleInformation)
{
	AddSoldiers(type, num);
	if(type == SoldierType::Enemy && num > 0)
		attackInformation = battleInformation;
}

void Property::RemoveSoldiers(SoldierType type, std::int32_t num)
{
	SetSoldiers(type, platform::SaturatingSubtract(GetSoldiers(type), num));
}

void Property::UpdateSoldierInfo()
{
	if(auto *label = soldierLabel.Get()) {
		label->SetColor(!dominated);
		label->UpdateText(soldiers);
	}
}

void Property::SetLevel(::Level newLevel)
{
	level = newLevel;
	UpdateSprite(*this);
}

bool Property::Upgradable() const
{
	return (level == ::Level::Level1 || level == ::Level::Level2) && dominated;
}

std::optional<UpgradeInformations> Property::GetUpgradeInformations() const
{
	switch(level) {
	case ::Level::Level1: return UpgradeInformations{goldToLevel2, foodToLevel2, buildingToLevel2};
	case ::Level::Level2: return UpgradeInformations{goldToLevel3, foodToLevel3, buildingToLevel3};
	case ::Level::Level3: return std::nullopt;
	}
	return UpgradeInformations{};
}

void Property::LevelUp(bool byPlayer)
{
	if(level == ::Level::Level3)
		return;
	if(level == ::Level::Level1 || level == ::Level::Level2) {
		level = static_cast<::Level>(static_cast<std::int32_t>(level) + 1);
		UpdateSprite(*this);
	}
	if(byPlayer)
		OnUpgraded.Raise(*this);
}

std::optional<Property::Yield> Property::LevelYield() const
{
	switch(level) {
	case ::Level::Level1: return Yield{goldLevel1, foodLevel1, buildingLevel1, soldierLevel1};
	case ::Level::Level2: return Yield{goldLevel2, foodLevel2, buildingLevel2, soldierLevel2};
	case ::Level::Level3: return Yield{goldLevel3, foodLevel3, buildingLevel3, soldierLevel3};
	}
	return std::nullopt;
}

Informations Property::GetInfo() const
{
	Informations info;
	if(auto *renderer = gameObject().GetComponent<platform::SpriteRenderer>())
		info.sprite = renderer->sprite;
	auto yield = LevelYield().value_or(Yield{});
	info.Gold = yield.gold;
	info.Food = yield.food;
	info.Building = yield.building;
	info.Soldiers = soldiers;
	info.happiness = happiness;
	return info;
}

std::int32_t Property::GetCurrentResource(Resource resource) const
{
	Yield yield = level == ::Level::Level1 ? Yield{goldLevel1, foodLevel1, buildingLevel1, 0}
		: level == ::Level::Level2         ? Yield{goldLevel2, foodLevel2, buildingLevel2, 0}
										   : Yield{goldLevel3, foodLevel3, buildingLevel3, 0};
	switch(resource) {
	case Resource::Gold: return yield.gold;
	case Resource::Building: return yield.building;
	case Resource::Food: return yield.food;
	}
	return 0;
}

void Property::OnDayEnd()
{
	if(dominated)
		AddConsumption();
}

void Property::AddConsumption()
{
	if(auto yield = LevelYield()) {
		auto &game = GameManager::Instance();
		game.Gold = platform::SaturatingAdd(game.Gold, yield->gold);
		game.Food = platform::SaturatingAdd(game.Food, yield->food);
		game.Building = platform::SaturatingAdd(game.Building, yield->building);
		if(!OnIncomePaid.Empty())
			OnIncomePaid.Raise(*this, yield->gold, yield->food, yield->building);
	}
	ProcessHappiness();
}

void Property::ProcessHappiness()
{
	// The running food stock: this property's production and that of every
	// property handled before it in this day end are already in it.
	std::int32_t food = GameManager::Instance().Food;
	if(food <= 0)
		happiness -= 2;
	if(food > 10000)
		happiness += 1;
	happiness = std::clamp(happiness, 0.0f, 100.0f);
}

void Property::OnAfterDayEnd()
{
	soldiers = platform::SaturatingSubtract(soldiers, SoldiersToGetOut);
	SoldiersToGetOut = 0;
	UpdateSoldierInfo();
	if(EnemySoldiers > 0 && !attackInformation) {
		// Every order and invasion records its attack with its attackers, and
		// the save file holds neither: attackers alone are a fault. Nobody
		// knows whose they are, so they fight no battle.
		platform::Log::Error(gameObject().Name() + ": " + std::to_string(EnemySoldiers)
			+ " attackers wait without an attack record; they are dismissed and no battle is fought.");
		EnemySoldiers = 0;
	}
	if(EnemySoldiers > 0) {
		BattleInformation record = *attackInformation;
		record.attackingSoldiers = EnemySoldiers;
		if(auto *battles = PropertyManager::Instance().Battles())
			battles->AddBattleProperty(*this, record);
		else
			platform::Log::Warning("No battle manager in the scene: the attack on " + gameObject().Name()
				+ " cannot be fought.");
	}
	attackInformation.reset();
}

void Property::OnBattleEnd()
{
	RestockSoldiers();
}

void Property::RestockSoldiers()
{
	if(auto yield = LevelYield())
		soldiers = platform::SaturatingAdd(soldiers, yield->soldiers);
	UpdateSoldierInfo();
}

bool Property::SetDominated(bool isDominated, bool byUser)
{
	bool giveUp = byUser && !isDominated;
	if(giveUp && !canBeAbandonedOrLostInBattle)
		return false;
	if(giveUp)
		TakeBackOrders();

	// The arrows' kinds still describe the holders from before this change:
	// the held neighbours are those behind an outgoing arrow of kind Arrow.
	std::vector<PropertyArrow *> towardHeld;
	if(giveUp)
		for(const auto &arrow : ArrowsComingOut)
			if(arrow && arrow->GetTipo() == ArrowType::Arrow && arrow->Destination())
				towardHeld.push_back(arrow.Get());

	dominated = isDominated;
	// UpdateSprite recolours this property's lines too; doing it here as well
	// would walk every line of a captured property twice for nothing.
	UpdateSprite(*this);

	if(giveUp && soldiers > 0)
		HandOutGarrison(towardHeld);

	for(const auto &arrow : ArrowsComingOut)
		if(arrow)
			arrow->UpdateSoldierButton(0);
	return true;
}

// A property given up sends nobody anywhere: its orders would otherwise
// march at the day end with soldiers it has handed out, leaving it with a
// negative garrison and attacking with soldiers that no longer exist.
void Property::TakeBackOrders()
{
	for(const auto &arrow : ArrowsComingOut)
		if(arrow)
			arrow->TakeBackOrder();
	SoldiersToGetOut = 0;
}

// One soldier to each held neighbour in arrow order, pass after pass, until
// the garrison is empty. With no held neighbour there is nobody to hand the
// soldiers to: they stay in the property, which the player no longer holds,
// and defend it for its new master.
void Property::HandOutGarrison(const std::vector<PropertyArrow *> &arrows)
{
	if(arrows.empty())
		return;
	while(soldiers > 0)
		for(PropertyArrow *arrow : arrows) {
			if(soldiers <= 0)
				break;
			arrow->Destination()->soldiers = platform::SaturatingAdd(arrow->Destination()->soldiers, 1);
			soldiers -= 1;
		}
}

void Property::ChangeKingdom(Kingdom newKingdom)
{
	auto &registry = PropertyManager::Instance();
	Kingdom formerKingdom = kingdom;
	kingdom = newKingdom;
	if(mainProperty)
		registry.CastlesChanged();
	myCastles = registry.CastlesOf(newKingdom);

	if(type != PropertyType::Castle || !registry.CastlesOf(formerKingdom).empty())
		return;
	// The former kingdom has fallen: everything it still has goes to the taker.
	for(const auto &property : registry.GetPropertiesByKingdom(formerKingdom)) {
		property->kingdom = newKingdom;
		property->myCastles = myCastles;
		if(!property->dominated)
			property->SetDominated(true, false);
	}
}

// The castles of the kingdom losing this property. The list was taken when
// the property joined its kingdom; a castle taken since belongs to its taker,
// who must not pay for a battle it did not lose (the player for one it won).
void Property::WeakenCastle()
{
	std::int32_t loss = PropertyManager::Instance().soldiersLostByCastleWhenPropertyIsDefeated;
	for(const auto &castle : myCastles)
		if(castle && castle->kingdom == kingdom)
			castle->soldiers = std::max(castle->soldiers - loss, 0);
}

void Property::UpdateSprite(Property &property)
{
	auto &registry = PropertyManager::Instance();
	auto *renderer = property.gameObject().GetComponent<platform::SpriteRenderer>();
	if(renderer)
		renderer->color = property.dominated ? platform::Color{1, 1, 1, 1} : registry.NotDominatedProperty;
	if(auto *lines = registry.lineManager.Get())
		lines->UpdateRelatedLines(*this);

	const std::string *pictures[3] = {&property.CustomLevel1, &property.CustomLevel2, &property.CustomLevel3};
	switch(property.type) {
	case PropertyType::Castle: pictures[0] = &registry.CastleLevel1, pictures[1] = &registry.CastleLevel2,
		pictures[2] = &registry.CastleLevel3; break;
	case PropertyType::Mine: pictures[0] = &registry.MineLevel1, pictures[1] = &registry.MineLevel2,
		pictures[2] = &registry.MineLevel3; break;
	case PropertyType::Village: pictures[0] = &registry.VillageLevel1, pictures[1] = &registry.VillageLevel2,
		pictures[2] = &registry.VillageLevel3; break;
	case PropertyType::Farm: pictures[0] = &registry.FarmLevel1, pictures[1] = &registry.FarmLevel2,
		pictures[2] = &registry.FarmLevel3; break;
	case PropertyType::Forest: pictures[0] = &registry.ForestLevel1, pictures[1] = &registry.ForestLevel2,
		pictures[2] = &registry.ForestLevel3; break;
	case PropertyType::quarter: pictures[0] = &registry.quarterLevel1, pictures[1] = &registry.quarterLevel2,
		pictures[2] = &registry.quarterLevel3; break;
	case PropertyType::Other: break;
	}
	auto levelValue = static_cast<std::int32_t>(property.level);
	if(renderer && levelValue >= 1 && levelValue <= 3)
		renderer->sprite = *pictures[levelValue - 1];

	UpdateOutlineSprite(property);
}

void Property::UpdateOutlineSprite(Property &property)
{
	if(auto *sign = property.emblem.Get())
		if(const auto *picture = PropertyManager::Instance().EmblemOf(property.kingdom))
			sign->sprite = *picture;

	const auto &children = property.gameObject().Children();
	if(children.empty())
		return;
	auto *outline = children.front()->GetComponent<platform::SpriteRenderer>();
	if(!outline)
		return;
	if(auto *picture = property.gameObject().GetComponent<platform::SpriteRenderer>())
		outline->sprite = picture->sprite;

	if(const auto *colour = PropertyManager::Instance().OutlineOf(property.kingdom))
		outline->color = *colour;
}

platform::GameObject *Property::GetArrowDirection(const platform::GameObject *destination) const
{
	for(const auto &direction : arrowDirections)
		if(destination && direction.destination.Get() == destination)
			return direction.transform.Get();
	platform::Log::Plain("Não pude obter a direção da propriedade " + gameObject().Name() + " para a "
		+ (destination ? destination->Name() : std::string()) + ".");
	return nullptr;
}

void Property::OnTap()
{
	PropertyManager::Instance().PropertyTapped(*this);
}
