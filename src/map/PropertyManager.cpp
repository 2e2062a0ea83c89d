#include "map/PropertyManager.h"

#include "map/BattleList.h"
#include "map/Property.h"
#include "platform/Engine.h"

void PropertyManager::Start()
{
	SetUp();
}

void PropertyManager::CollectProperties()
{
	Propriedades.clear();
	for(Property *property : gameObject().GetComponentsInChildren<Property>())
		Propriedades.emplace_back(property);
}

void PropertyManager::SetUp()
{
	CollectProperties();
	castles.clear();
	mainProperties = 0;
	for(std::size_t i = 0; i < Propriedades.size(); ++i) {
		Property &property = *Propriedades[i];
		if(property.mainProperty) {
			++mainProperties;
			castles.push_back(Propriedades[i]);
		}
		property.index = static_cast<std::int32_t>(i);
	}
	for(const auto &property : Propriedades) {
		if(property->mainProperty)
			property->myCastles.clear();
		else
			property->myCastles = GetCastlesByKingdom(property->kingdom);
	}
	hasFinishedSettingUp = true;
}

std::vector<platform::Ref<Property>> PropertyManager::GetCastlesByKingdom(Kingdom kingdom) const
{
	std::vector<platform::Ref<Property>> found;
	for(const auto &castle : castles)
		if(castle && castle->kingdom == kingdom)
			found.push_back(castle);
	return found;
}

std::vector<platform::Ref<Property>> PropertyManager::GetPropertiesByKingdom(Kingdom kingdom) const
{
	std::vector<platform::Ref<Property>> found;
	for(const auto &property : Propriedades)
		if(property && property->kingdom == kingdom)
			found.push_back(property);
	return found;
}

std::vector<RealmLedger::HeldYield> PropertyManager::HeldProduction() const
{
	std::vector<HeldYield> yields;
	for(const auto &property : Propriedades) {
		if(!property || !property->dominated)
			continue;
		HeldYield yield;
		yield.mainProperty = property->mainProperty;
		// A level outside 1 to 3 yields nothing but still counts for victory.
		auto info = property->GetInfo();
		yield.gold = info.Gold;
		yield.food = info.Food;
		yield.building = info.Building;
		yields.push_back(yield);
	}
	return yields;
}

BattleList *PropertyManager::Battles()
{
	if(!battleListHolder)
		battleListHolder = dynamic_cast<platform::Component *>(engine().FindObjectOfType<BattleList>());
	return dynamic_cast<BattleList *>(battleListHolder.Get());
}

const platform::Color *PropertyManager::OutlineOf(Kingdom kingdom) const
{
	switch(kingdom) {
	case Kingdom::Blue: return &BlueOutline;
	case Kingdom::Red: return &RedOutline;
	case Kingdom::Purple: return &PurpleOutline;
	case Kingdom::Green: return &GreenOutline;
	case Kingdom::Orange: return &OrangeOutline;
	}
	return nullptr;
}

const std::string *PropertyManager::EmblemOf(Kingdom kingdom) const
{
	switch(kingdom) {
	case Kingdom::Blue: return &BlueEmblem;
	case Kingdom::Red: return &RedEmblem;
	case Kingdom::Purple: return &PurpleEmblem;
	case Kingdom::Green: return &GreenEmblem;
	case Kingdom::Orange: return &OrangeEmblem;
	}
	return nullptr;
}
