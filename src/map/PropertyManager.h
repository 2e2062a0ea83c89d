#pragma once

#include "core/Kingdom.h"
#include "map/CastleList.h"
#include "core/RealmLedger.h"
#include "platform/Singleton.h"
#include "platform/design/SettingsTable.h"

#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Scene.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LineManager;
class Property;

// The registry of every property of the map, and the map-wide design
// settings the properties share (pictures by type and level, colours, the
// line manager, two rules' numbers). Its object is the parent of all
// territory objects.
//
// Registry order is the depth-first order of the registry's object tree; a
// property's `index` is its place in it, and the save file finds properties
// again by that index, so reordering the map's tree renumbers them.
class BattleList;

class PropertyManager : public platform::Singleton<PropertyManager>, public RealmLedger {
public:
	void Start() override;

	// Numbers the properties, picks out the castles and gives every other
	// property the castles of its kingdom.
	void SetUp();
	// Step one of the set-up alone: the active properties below the
	// registry in registry order. The scene builder calls it at creation,
	// so the list is ready before anything starts.
	void CollectProperties();

	std::vector<platform::Ref<Property>> GetCastlesByKingdom(Kingdom kingdom) const;
	// The castles of a kingdom as they stand, as one list shared until a
	// castle changes hands: each property lost at a day end takes its new
	// kingdom's castles, and a search of them all for each would make the day
	// end grow with the square of the map.
	CastleList CastlesOf(Kingdom kingdom);
	// A castle changed kingdom, or every kingdom was set anew (a load): the
	// lists are made again when next asked for.
	void CastlesChanged() { castleLists = {}; }
	std::vector<platform::Ref<Property>> GetPropertiesByKingdom(Kingdom kingdom) const;

	std::int32_t MainProperties() const override { return mainProperties; }
	void SetMainProperties(std::int32_t count) { mainProperties = count; }
	bool HasFinishedSettingUp() const { return hasFinishedSettingUp; }
	std::vector<HeldYield> HeldProduction() const override;
	// The scene's list of the day's battles, found on first use and then
	// remembered: a search of the whole scene for every attacked property
	// would make a day end grow with the square of the map.
	BattleList *Battles();

	std::string CastleLevel1, CastleLevel2, CastleLevel3;
	std::string quarterLevel1, quarterLevel2, quarterLevel3;
	std::string MineLevel1, MineLevel2, MineLevel3;
	std::string VillageLevel1, VillageLevel2, VillageLevel3;
	std::string FarmLevel1, FarmLevel2, FarmLevel3;
	std::string ForestLevel1, ForestLevel2, ForestLevel3;

	platform::Color DominatedLine{0.96f, 0.85f, 0.35f, 1};
	platform::Color NotDominatedLine{0.35f, 0.33f, 0.3f, 0.8f};
	platform::Color NotDominatedProperty{0.55f, 0.55f, 0.6f, 1};
	platform::Color BlueOutline{0.15f, 0.4f, 0.95f, 1};
	platform::Color RedOutline{0.85f, 0.12f, 0.12f, 1};
	platform::Color GreenOutline{0.15f, 0.65f, 0.2f, 1};
	platform::Color OrangeOutline{1, 0.55f, 0.05f, 1};
	platform::Color PurpleOutline{0.55f, 0.2f, 0.75f, 1};
	// The outline colour of a kingdom; none for a value outside the five.
	const platform::Color *OutlineOf(Kingdom kingdom) const;
	// Each kingdom's emblem (the sign of its flag), shown on its properties
	// and its knights so that a holder is told by shape as well as by colour.
	std::string BlueEmblem, RedEmblem, PurpleEmblem, GreenEmblem, OrangeEmblem;
	const std::string *EmblemOf(Kingdom kingdom) const;

	platform::Ref<platform::GameObject> canvasParent;
	platform::Template propertyWindowTemplate;
	platform::Ref<LineManager> lineManager;
	float invasionChancePerProperty = 0.1f;
	std::int32_t soldiersLostByCastleWhenPropertyIsDefeated = 5;
	// The map-wide settings above, from the realm's "registry".
	static const platform::SettingsTable<PropertyManager> DesignSettings;

	// Raised with the property the player tapped: the property window and
	// the camera flight subscribe here, from the parts that bring them. A
	// property tells its registry through PropertyTapped.
	platform::Hook<PropertyManager, void(Property &)> OnPropertyTapped;
	void PropertyTapped(Property &property) { OnPropertyTapped.Raise(property); }

	std::vector<platform::Ref<Property>> Propriedades;

private:
	bool hasFinishedSettingUp = false;
	std::vector<platform::Ref<Property>> castles;
	std::array<std::optional<CastleList>, AllKingdoms.size()> castleLists;
	std::int32_t mainProperties = 0;
	platform::Ref<platform::Component> battleListHolder;
};
