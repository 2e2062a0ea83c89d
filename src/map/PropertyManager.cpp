#include "map/PropertyManager.h"

#include "map/BattleList.h"
#include "map/Property.h"
#include "platform/Engine.h"

#include <array>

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
	// One list a kingdom, shared by its properties.
	std::array<CastleList, AllKingdoms.size()> castlesOf;
	for(Kingdom kingdom : AllKingdoms)
		castlesOf[static_cast<std::size_t>(kingdom)] = GetCastlesByKingdom(kingdom);
	for(const auto &property : Propriedades) {
		if(property->mainProperty)
			property->myCastles.clear();
		else if(auto kingdom = static_cast<std::size_t>(property->kingdom); kingdom < castlesOf.size())
			property->myCastles = castlesOf[kingdom];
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

namespace {

// One of five settings named after the kingdoms; none for a value outside them.
template <class T>
const T *OfKingdom(Kingdom kingdom, const T &blue, const T &red, const T &purple, const T &green, const T &orange)
{
	switch(kingdom) {
	case Kingdom::Blue: return &blue;
	case Kingdom::Red: return &red;
	case Kingdom::Purple: return &purple;
	case Kingdom::Green: return &green;
	case Kingdom::Orange: return &orange;
	}
	return nullptr;
}

} // namespace

const platform::Color *PropertyManager::OutlineOf(Kingdom kingdom) const
{
	return OfKingdom(kingdom, BlueOutline, RedOutline, PurpleOutline, GreenOutline, OrangeOutline);
}

const std::string *PropertyManager::EmblemOf(Kingdom kingdom) const
{
	return OfKingdom(kingdom, BlueEmblem, RedEmblem, PurpleEmblem, GreenEmblem, OrangeEmblem);
}
