#pragma once

#include "core/BattleInformation.h"
#include "core/Informations.h"
#include "core/Kingdom.h"
#include "core/Level.h"
#include "core/PropertyType.h"
#include "core/Resource.h"
#include "core/SoldierType.h"
#include "core/UpgradeInformations.h"
#include "map/ArrowDirection.h"
#include "map/CastleList.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NumSoldiersTextController;
class PropertyArrow;

namespace platform {
class SpriteRenderer;
}

// One territory of the map: a castle, mine, village, farm, forest, quarter or
// other site. Keeps its holder and kingdom, its three soldier counts, its
// level with the production table and upgrade prices, and its happiness.
// At each day end a held property pays its production into the stocks; every
// property sends off its committed soldiers, puts itself on the battle list
// when attackers wait, and gains its soldier income after the battles.
//
// The territory object carries the picture (a SpriteRenderer); its first
// child carries the outline, the same picture in the kingdom's colour.
// Holder (`dominated`) and `kingdom` are separate: they change together in
// battle and apart on a give-up or when a fallen kingdom's properties move.
class Property : public platform::Component {
	// What every day end reads and writes comes first, next to the object's
	// header: on a large map a day end then touches one or two cache lines of
	// each property instead of half a dozen.
	std::int32_t soldiers = 14;
	std::int32_t SoldiersToGetOut = 0;
	std::int32_t EnemySoldiers = 0;
	::Level level = ::Level::Level1;

public:
	bool dominated = false;
	Kingdom kingdom = Kingdom::Blue;
	PropertyType type = PropertyType::Castle;
	bool mainProperty = false;
	bool canBeAbandonedOrLostInBattle = true;

	void Start() override;
	void OnApplicationQuit() override;

	std::int32_t GetSoldiers(SoldierType type) const;
	void SetSoldiers(SoldierType type, std::int32_t num);
	void AddSoldiers(SoldierType type, std::int32_t num);
	void AddSoldiers(SoldierType type, std::int32_t num, const BattleInformation &battleInformation);
	void RemoveSoldiers(SoldierType type, std::int32_t num);
	void UpdateSoldierInfo();

	::Level Level() const { return level; }
	void SetLevel(::Level newLevel);
	bool Upgradable() const;
	// None at Level3: there is no next level to pay for.
	std::optional<UpgradeInformations> GetUpgradeInformations() const;
	void LevelUp(bool byPlayer);

	Informations GetInfo() const;
	std::int32_t GetCurrentResource(Resource resource) const;
	Kingdom OriginalKingdom() const { return originalKingdom; }
	const std::optional<BattleInformation> &AttackInformation() const { return attackInformation; }
	platform::GameObject *NumSoldierLabel() const { return NumSoldier.Get(); }
	static int Compare(const platform::Object *x, const platform::Object *y) { return x == y ? 0 : 1; }

	void OnDayEnd();
	void OnAfterDayEnd();
	void OnBattleEnd();
	void AddConsumption();
	void ProcessHappiness();
	void RestockSoldiers();

	// Holder, kingdom and look. A give-up (byUser, not dominated) is the one
	// operation behind every give-up button: it first takes back the
	// property's outgoing orders, then hands the garrison to the held
	// neighbours.
	bool SetDominated(bool isDominated, bool byUser);
	void ChangeKingdom(Kingdom newKingdom);
	void WeakenCastle();
	void UpdateSprite(Property &property);
	void UpdateOutlineSprite(Property &property);
	platform::GameObject *GetArrowDirection(const platform::GameObject *destination) const;
	void AddArrowDirection(ArrowDirection direction) { arrowDirections.push_back(std::move(direction)); }

	// The map's tap notification on the territory object lands here. What a
	// tap opens (the property window, the camera flight) is the registry's
	// tap handler, installed by the parts that bring them.
	void OnTap();

	// Raised by every held property as it pays its day's production into
	// the stocks (gold, food, building; a loss is negative), so what the
	// screen shows of the day's income is what was paid.
	static inline platform::Hook<Property, void(Property &, std::int32_t, std::int32_t, std::int32_t)> OnIncomePaid;

	std::int32_t index = 0;
	CastleList myCastles;
	std::string portugueseTitle = " ";
	std::string englishTitle = " ";
	std::vector<platform::Ref<PropertyArrow>> ArrowsComingIn;
	std::vector<platform::Ref<PropertyArrow>> ArrowsComingOut;
	float happiness = 60;

	std::int32_t goldLevel1 = 0, foodLevel1 = 0, buildingLevel1 = 0, soldierLevel1 = 0;
	std::int32_t goldLevel2 = 0, foodLevel2 = 0, buildingLevel2 = 0, soldierLevel2 = 0;
	std::int32_t goldLevel3 = 0, foodLevel3 = 0, buildingLevel3 = 0, soldierLevel3 = 0;
	std::int32_t goldToLevel2 = 0, foodToLevel2 = 0, buildingToLevel2 = 0;
	std::int32_t goldToLevel3 = 0, foodToLevel3 = 0, buildingToLevel3 = 0;

	std::string CustomLevel1, CustomLevel2, CustomLevel3;
	// The holder's emblem on the property, beside its outline, so that the
	// holder shows by shape as well as by colour; it follows the kingdom as
	// the outline does. None: the property shows no emblem.
	platform::Ref<platform::SpriteRenderer> emblem;
	std::vector<platform::Ref<Property>> Neighbors;
	// Raised with this property when the player upgrades it; the computer
	// kingdoms' upgrade answers are bound here by the scene builder.
	platform::Hook<Property, void(Property &)> OnUpgraded;

	struct Yield {
		std::int32_t gold = 0, food = 0, building = 0, soldiers = 0;
	};
	// The production of the current level; none for a level outside 1 to 3.
	std::optional<Yield> LevelYield() const;

private:
	void TakeBackOrders();
	void HandOutGarrison(const std::vector<PropertyArrow *> &arrows);

	Kingdom originalKingdom = Kingdom::Blue;
	std::optional<BattleInformation> attackInformation;
	platform::Ref<platform::GameObject> NumSoldier;
	platform::Ref<NumSoldiersTextController> soldierLabel; // on NumSoldier
	platform::Ref<platform::GameObject> EditButtons;
	std::vector<ArrowDirection> arrowDirections;
};
