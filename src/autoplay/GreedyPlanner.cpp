/*
 * Plays a day in a fixed order, a give-up, upgrades, attacks and then marches to the frontier, so
 * that attacks have first claim on the spare soldiers both draw on.
 */
#include "autoplay/GreedyPlanner.h"

#include "autoplay/BattleOdds.h"
#include "autoplay/PlayerHands.h"
#include "autoplay/RealmView.h"
#include "core/GameManager.h"
#include "map/Property.h"

void GreedyPlanner::PlayDay(PlayerHands &hands, const RealmView &realm, std::int32_t)
{
	GiveUpCostliest(hands, realm);
	const bool hungry = GameManager::Instance().FoodNext < 0;
	UpgradeBest(hands, realm, [hungry](const Property &property) {
		auto gain = NextLevelGain(property);
		auto price = property.GetUpgradeInformations();
		double cost = price ? price->Gold + price->Food + price->Building : 0;
		double yield = gain.gold + gain.food * (hungry ? 3 : 1) + gain.building;
		// A yield of 30 for a price of 200 rates 30 / 3 = 10; the added 1 keeps a free upgrade
		// from dividing by zero.
		return yield / (cost / 100 + 1);
	}, upgradesPerDay);

	const Keep keep = [&realm](const Property &property) {
		std::int32_t threat = RealmView::Threat(property);
		if(realm.IsOwnCastle(property))
			return BattleOdds::DefendersToHold(threat);
		return property.mainProperty ? threat : threat / 2;
	};
	hands.StartTroopEditing();
	AttackWeakest(hands, realm, keep, attacksPerDay);
	MoveSpareToward(hands, realm, realm.StepsTo(&RealmView::IsFrontier), keep);
	hands.StopTroopEditing();
}
