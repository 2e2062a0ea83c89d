#include "autoplay/TurtlePlanner.h"

#include "autoplay/BattleOdds.h"
#include "autoplay/PlayerHands.h"
#include "autoplay/RealmView.h"
#include "core/GameManager.h"
#include "map/Property.h"

void TurtlePlanner::PlayDay(PlayerHands &hands, const RealmView &realm, std::int32_t day)
{
	GiveUpCostliest(hands, realm);
	const bool hungry = GameManager::Instance().FoodNext < 0;
	UpgradeBest(hands, realm, [&realm, hungry](const Property &property) {
		auto gain = NextLevelGain(property);
		double soldiers = gain.soldiers * (realm.IsOwnCastle(property) || property.type == PropertyType::quarter ? 40 : 0);
		return soldiers + gain.gold + gain.food * (hungry ? 3 : 1) + gain.building;
	}, upgradesPerDay);

	hands.StartTroopEditing();
	if(day < attackFromDay) {
		// The castles are the goal and keep all they get; the rest keep half
		// their strongest neighbour.
		MoveSpareToward(hands, realm, realm.StepsTo([&realm](const Property &property) { return realm.IsOwnCastle(property); }),
			[](const Property &property) { return RealmView::Threat(property) / 2; });
	} else {
		// Late, the castles keep a double guard and a garrison of their own,
		// and what they spare goes out to the frontier and into attacks.
		const Keep keep = [this, &realm](const Property &property) {
			std::int32_t threat = RealmView::Threat(property);
			if(realm.IsOwnCastle(property))
				return castleGuard + 2 * BattleOdds::DefendersToHold(threat);
			return property.mainProperty ? threat : threat / 2;
		};
		AttackWeakest(hands, realm, keep, attacksPerDay);
		MoveSpareToward(hands, realm, realm.StepsTo(&RealmView::IsFrontier), keep);
	}
	hands.StopTroopEditing();
}
