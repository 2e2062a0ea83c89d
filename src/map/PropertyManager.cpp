/*
 * Gathers the properties below its object, keeps the castles among them, and answers questions
 * about holders, kingdoms, production and looks. Set-up fills the property list first, then the
 * castles, then each property's castle list, since each step reads the one before. Later queries
 * walk those lists and read kingdom and holder as they stand at the call, while castle lists are
 * kept per kingdom until the castles change. The settings table ties the names of pictures,
 * colours and numbers to the members that the look-up functions hand out.
 */
#include "map/PropertyManager.h"

#include "map/BattleList.h"
#include "map/Property.h"
#include "platform/Engine.h"

#include <array>

// Every map gives each of them: a property without its picture would not show.
const platform::SettingsTable<PropertyManager> PropertyManager::DesignSettings = {
	{
		{"pictures.CastleLevel1", &PropertyManager::CastleLevel1, "picture"},
		{"pictures.CastleLevel2", &PropertyManager::CastleLevel2, "picture"},
		{"pictures.CastleLevel3", &PropertyManager::CastleLevel3, "picture"},
		{"pictures.quarterLevel1", &PropertyManager::quarterLevel1, "picture"},
		{"pictures.quarterLevel2", &PropertyManager::quarterLevel2, "picture"},
		{"pictures.quarterLevel3", &PropertyManager::quarterLevel3, "picture"},
		{"pictures.MineLevel1", &PropertyManager::MineLevel1, "picture"},
		{"pictures.MineLevel2", &PropertyManager::MineLevel2, "picture"},
		{"pictures.MineLevel3", &PropertyManager::MineLevel3, "picture"},
		{"pictures.VillageLevel1", &PropertyManager::VillageLevel1, "picture"},
		{"pictures.VillageLevel2", &PropertyManager::VillageLevel2, "picture"},
		{"pictures.VillageLevel3", &PropertyManager::VillageLevel3, "picture"},
		{"pictures.FarmLevel1", &PropertyManager::FarmLevel1, "picture"},
		{"pictures.FarmLevel2", &PropertyManager::FarmLevel2, "picture"},
		{"pictures.FarmLevel3", &PropertyManager::FarmLevel3, "picture"},
		{"pictures.ForestLevel1", &PropertyManager::ForestLevel1, "picture"},
		{"pictures.ForestLevel2", &PropertyManager::ForestLevel2, "picture"},
		{"pictures.ForestLevel3", &PropertyManager::ForestLevel3, "picture"},
		{"pictures.BlueEmblem", &PropertyManager::BlueEmblem, "picture"},
		{"pictures.RedEmblem", &PropertyManager::RedEmblem, "picture"},
		{"pictures.PurpleEmblem", &PropertyManager::PurpleEmblem, "picture"},
		{"pictures.GreenEmblem", &PropertyManager::GreenEmblem, "picture"},
		{"pictures.OrangeEmblem", &PropertyManager::OrangeEmblem, "picture"},
		{"colours.DominatedLine", &PropertyManager::DominatedLine},
		{"colours.NotDominatedLine", &PropertyManager::NotDominatedLine},
		{"colours.NotDominatedProperty", &PropertyManager::NotDominatedProperty},
		{"colours.BlueOutline", &PropertyManager::BlueOutline},
		{"colours.RedOutline", &PropertyManager::RedOutline},
		{"colours.GreenOutline", &PropertyManager::GreenOutline},
		{"colours.OrangeOutline", &PropertyManager::OrangeOutline},
		{"colours.PurpleOutline", &PropertyManager::PurpleOutline},
		{"invasionChancePerProperty", &PropertyManager::invasionChancePerProperty, 0, 1},
		{"soldiersLostByCastleWhenPropertyIsDefeated", &PropertyManager::soldiersLostByCastleWhenPropertyIsDefeated, 0, 1000},
	},
	{},
	platform::SettingNeed::Required,
};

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
	// Everything below is rebuilt from zero, so a second call neither doubles the castles nor the
	// count of main properties.
	CollectProperties();
	castles.clear();
	mainProperties = 0;
	for(std::size_t i = 0; i < Propriedades.size(); ++i) {
		Property &property = *Propriedades[i];
		if(property.mainProperty) {
			++mainProperties;
			castles.push_back(Propriedades[i]);
		}
		// The index is the property's position in Propriedades, so it holds only until the list is
		// collected again.
		property.index = static_cast<std::int32_t>(i);
	}
	// One list a kingdom, shared by its properties.
	CastlesChanged();
	for(const auto &property : Propriedades) {
		// A main property starts with an empty list, so WeakenCastle called on it costs no castle
		// any soldiers. It gets a list only once ChangeKingdom gives it one.
		if(property->mainProperty)
			property->myCastles.clear();
		else
			property->myCastles = CastlesOf(property->kingdom);
	}
	hasFinishedSettingUp = true;
}

std::vector<platform::Ref<Property>> PropertyManager::GetCastlesByKingdom(Kingdom kingdom) const
{
	std::vector<platform::Ref<Property>> found;
	// Membership in castles comes from mainProperty at set-up, but the kingdom is read now, so a
	// captured castle counts for its taker at once.
	for(const auto &castle : castles)
		if(castle && castle->kingdom == kingdom)
			found.push_back(castle);
	return found;
}

CastleList PropertyManager::CastlesOf(Kingdom kingdom)
{
	auto index = static_cast<std::size_t>(kingdom);
	// A kingdom value beyond the table has no slot, so its list is built afresh on each call
	// rather than indexing out of range.
	if(index >= castleLists.size())
		return GetCastlesByKingdom(kingdom);
	// An empty slot means not built yet. A castle must therefore change its kingdom before
	// CastlesChanged is called and the list is asked for again, as ChangeKingdom does; otherwise
	// the old grouping would be served.
	if(!castleLists[index])
		castleLists[index] = CastleList(GetCastlesByKingdom(kingdom));
	return *castleLists[index];
}

std::vector<platform::Ref<Property>> PropertyManager::GetPropertiesByKingdom(Kingdom kingdom) const
{
	// The result is a separate list, so ChangeKingdom can move a fallen kingdom's properties to
	// the taker while walking it without upsetting the walk.
	std::vector<platform::Ref<Property>> found;
	for(const auto &property : Propriedades)
		if(property && property->kingdom == kingdom)
			found.push_back(property);
	return found;
}

std::vector<RealmLedger::HeldYield> PropertyManager::HeldProduction() const
{
	// Walked several times a day end: only the figures, not GetInfo's
	// picture (a search of the property's components and a copy of its name
	// for each, which on a large map reach far from the figures in memory).
	std::vector<HeldYield> yields;
	yields.reserve(Propriedades.size());
	for(const auto &property : Propriedades) {
		// Only properties the player holds count, whatever their kingdom says, because the two can
		// differ after a give-up.
		if(!property || !property->dominated)
			continue;
		HeldYield yield;
		yield.mainProperty = property->mainProperty;
		// A level outside 1 to 3 yields nothing but still counts for victory.
		auto figures = property->LevelYield().value_or(Property::Yield{});
		yield.gold = figures.gold;
		yield.food = figures.food;
		yield.building = figures.building;
		yields.push_back(yield);
	}
	return yields;
}

BattleList *PropertyManager::Battles()
{
	// The search runs on first use and again whenever the reference is empty, so a scene without a
	// battle list is searched at each call and the caller gets null, which OnAfterDayEnd answers
	// with a warning.
	if(!battleListHolder)
		battleListHolder = dynamic_cast<platform::Component *>(engine().FindObjectOfType<BattleList>());
	return dynamic_cast<BattleList *>(battleListHolder.Get());
}

namespace {

// One of five settings named after the kingdoms; none for a value outside them.
template <class T>
const T *OfKingdom(Kingdom kingdom, const T &blue, const T &red, const T &purple, const T &green, const T &orange)
{
	// All five arguments share one type, so a swapped pair would compile and show the wrong
	// kingdom's look. The order is blue, red, purple, green, orange, which differs from the
	// outline order in the settings table.
	switch(kingdom) {
	case Kingdom::Blue: return &blue;
	case Kingdom::Red: return &red;
	case Kingdom::Purple: return &purple;
	case Kingdom::Green: return &green;
	case Kingdom::Orange: return &orange;
	}
	// Callers take null as leave the look alone: UpdateOutlineSprite then keeps the present emblem
	// or colour.
	return nullptr;
}

} // namespace

const platform::Color *PropertyManager::OutlineOf(Kingdom kingdom) const
{
	// The pointer leads to the manager's own member, so it shows later changes to the setting and
	// must not outlive the manager.
	return OfKingdom(kingdom, BlueOutline, RedOutline, PurpleOutline, GreenOutline, OrangeOutline);
}

const std::string *PropertyManager::EmblemOf(Kingdom kingdom) const
{
	return OfKingdom(kingdom, BlueEmblem, RedEmblem, PurpleEmblem, GreenEmblem, OrangeEmblem);
}
