/*
 * Holds the moves that strategies share: attacks, troop marches, upgrades, give-ups and the choice
 * of an answer. They read the realm and the forecasts of GameManager, and act through PlayerHands.
 * Attacks and marches both draw on Spare, which subtracts standing orders, so soldiers promised by
 * one are not promised again by the next. Upgrades and give-ups both compare the per-level
 * production figures. Attacks and upgrades go one at a time and look at the state afresh before
 * the next.
 */
#include "autoplay/Planner.h"

#include "autoplay/BattleOdds.h"
#include "autoplay/PlayerHands.h"
#include "autoplay/RealmView.h"
#include "core/GameManager.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "events/KEvent.h"
#include "map/Property.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Saturating.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

Planner::Gain Production(const Property &property, Level level)
{
	switch(level) {
	case Level::Level1: return {property.goldLevel1, property.foodLevel1, property.buildingLevel1, property.soldierLevel1};
	case Level::Level2: return {property.goldLevel2, property.foodLevel2, property.buildingLevel2, property.soldierLevel2};
	case Level::Level3: return {property.goldLevel3, property.foodLevel3, property.buildingLevel3, property.soldierLevel3};
	}
	return {};
}

// How many days ahead the give-ups and the upgrades' reserve look: a
// forecast that would take the gold or the population to its limit within
// them calls for a give-up, and an upgrade leaves that much to spend.
constexpr int daysOfWarning = 5;

using Wide = std::int64_t;

} // namespace

// Ties keep the earlier row, and an empty list gives 0, so the result is not proof that a row
// exists.
std::size_t Planner::ChooseAnswer(const std::vector<HappeningWindowAnswer *> &rows) const
{
	std::size_t best = 0;
	for(std::size_t i = 1; i < rows.size(); ++i)
		if(AnswerWorth(*rows[i]) > AnswerWorth(*rows[best]))
			best = i;
	return best;
}

// With 40 soldiers inside, 10 already ordered out and 15 to keep, 15 are spare; with 35 to keep
// the result is 0, not -5.
std::int32_t Planner::Spare(const Property &property, const Keep &keep)
{
	std::int32_t free = platform::SaturatingSubtract(property.GetSoldiers(SoldierType::InProperty),
		SendTroopsBox::OrdersOf(property));
	return std::max(platform::SaturatingSubtract(free, keep(property)), 0);
}

// Each round takes the target with the fewest defenders among those that the spare soldiers of
// adjoining held properties can beat together. A weaker target that is out of reach does not block
// a stronger one within reach.
std::vector<Property *> Planner::AttackWeakest(PlayerHands &hands, const RealmView &realm, const Keep &keep, int most)
{
	std::vector<Property *> attacked;
	while(static_cast<int>(attacked.size()) < most) {
		Property *weakest = nullptr;
		std::int32_t need = 0;
		for(auto *target : realm.Targets()) {
			if(std::find(attacked.begin(), attacked.end(), target) != attacked.end())
				continue;
			std::int32_t defenders = target->GetSoldiers(SoldierType::InProperty);
			if(weakest && defenders >= weakest->GetSoldiers(SoldierType::InProperty))
				continue;
			std::int32_t available = 0;
			for(const auto &neighbour : target->Neighbors)
				if(neighbour && neighbour->dominated && RealmView::ArrowBetween(*neighbour, *target))
					available = platform::SaturatingAdd(available, Spare(*neighbour, keep));
			if(available >= BattleOdds::AttackersToBeat(defenders)) {
				weakest = target;
				need = BattleOdds::AttackersToBeat(defenders);
			}
		}
		if(!weakest)
			break;

		// The sources with most to spare go first, registry order among equals.
		std::vector<Property *> sources;
		for(const auto &neighbour : weakest->Neighbors)
			if(neighbour && neighbour->dominated && RealmView::ArrowBetween(*neighbour, *weakest))
				sources.push_back(neighbour.Get());
		std::stable_sort(sources.begin(), sources.end(), [&](const Property *a, const Property *b) {
			return Spare(*a, keep) != Spare(*b, keep) ? Spare(*a, keep) > Spare(*b, keep) : a->index < b->index;
		});
		// A quarter is added as a margin: 10 defenders need 15 attackers, so 18 are wanted. Only
		// the 15 were checked as available, so the loop may run out of sources before toSend
		// reaches 0.
		std::int32_t toSend = platform::SaturatingAdd(need, need / 4);
		for(auto *source : sources) {
			if(toSend <= 0)
				break;
			auto *arrow = RealmView::ArrowBetween(*source, *weakest);
			std::int32_t give = std::min(Spare(*source, keep), toSend);
			if(give <= 0)
				continue;
			// Order takes the arrow's new total, not an addition, and its result is read as the
			// total that now stands. With 5 before and 8 to give it asks for 13; if 11 comes back,
			// toSend drops by 6 and the next source covers the rest.
			std::int32_t before = arrow->GetSoldiersToBeTransfered();
			toSend -= hands.Order(*arrow, platform::SaturatingAdd(before, give)) - before;
		}
		// Listed whatever was actually ordered, since this is what keeps the next round from
		// choosing the same target and lets the loop end.
		attacked.push_back(weakest);
	}
	return attacked;
}

// The steps map gives distances to a goal. A property at 3 sends all its spare soldiers along the
// first arrow to a neighbour at exactly 2; those at 0 or absent from the map stay put.
void Planner::MoveSpareToward(PlayerHands &hands, const RealmView &realm,
	const std::unordered_map<const Property *, int> &steps, const Keep &keep, std::int32_t least)
{
	for(auto *property : realm.Held()) {
		auto here = steps.find(property);
		if(here == steps.end() || here->second == 0)
			continue;
		std::int32_t spare = Spare(*property, keep);
		if(spare < least)
			continue;
		for(const auto &neighbour : property->Neighbors) {
			auto there = neighbour ? steps.find(neighbour.Get()) : steps.end();
			if(there == steps.end() || there->second != here->second - 1)
				continue;
			if(auto *arrow = RealmView::ArrowBetween(*property, *neighbour)) {
				hands.Order(*arrow, platform::SaturatingAdd(arrow->GetSoldiersToBeTransfered(), spare));
				break;
			}
		}
	}
}

int Planner::UpgradeBest(PlayerHands &hands, const RealmView &realm,
	const std::function<double(const Property &)> &worth, int most)
{
	const auto &game = GameManager::Instance();
	int upgraded = 0;
	while(upgraded < most) {
		// A reserve against the days the stocks fall: gold at 0 loses the game.
		// In 64 bits, as are the sums below: the stocks may stand anywhere.
		const Wide goldReserve = std::max<Wide>(150, -daysOfWarning * 2 * Wide{game.GoldNext});
		// The 50 is a floor: a forecast of -20 food a day reserves 100, while -5 or a rising stock
		// reserves 50.
		const Wide foodReserve = std::max<Wide>(50, -daysOfWarning * Wide{game.FoodNext});
		Property *best = nullptr;
		double bestWorth = 0;
		for(auto *property : realm.Held()) {
			// The reserve applies only to a stock the upgrade charges, so low food does not block
			// a price in gold alone. Building needs no reserve, just enough to pay.
			auto price = property->Upgradable() ? property->GetUpgradeInformations() : std::nullopt;
			if(!price || (price->Gold > 0 && Wide{game.Gold} - price->Gold < goldReserve)
				|| (price->Food > 0 && Wide{game.Food} - price->Food < foodReserve) || game.Building < price->Building)
				continue;
			// Nor a level that would turn the forecast of gold or food below 0:
			// the stocks would then run down to the limits day after day.
			auto gain = NextLevelGain(*property);
			// A forecast of 5 gold with a change of -8 is refused. A forecast already below 0 does
			// not block a level that leaves that stock's yield alone or improves it.
			if((gain.gold < 0 && Wide{game.GoldNext} + gain.gold < 0)
				|| (gain.food < 0 && Wide{game.FoodNext} + gain.food < 0))
				continue;
			double value = worth(*property);
			// As bestWorth starts at 0, a property the strategy values at 0 or less is not
			// upgraded, even when affordable.
			if(value > bestWorth) {
				best = property;
				bestWorth = value;
			}
		}
		// A refused upgrade ends the loop, because another round would likely pick the same
		// property again.
		if(!best || !hands.Upgrade(*best))
			break;
		++upgraded;
	}
	return upgraded;
}

// Gives up at most one property per call, and returns true only if that went through. With 100
// gold, a forecast of -20 reaches 0 in five days and triggers it; with 101 gold it does not.
bool Planner::GiveUpCostliest(PlayerHands &hands, const RealmView &realm)
{
	const auto &game = GameManager::Instance();
	const bool goldRunsOut = game.GoldNext < 0 && game.Gold + daysOfWarning * Wide{game.GoldNext} <= 0;
	// Rounded down, so a shrinking population is not underestimated: a coefficient of 0.5 and -9
	// food give -5 people a day.
	const std::int32_t populationStep = platform::SaturatingFloor(
		double{game.foodInfluenceOverPopulationCoefficient} * static_cast<double>(game.FoodNext));
	const bool peopleRunOut = populationStep < 0 && game.Population + daysOfWarning * Wide{populationStep} <= 0;
	if(!goldRunsOut && !peopleRunOut)
		return false;
	Property *costliest = nullptr;
	Wide cost = 0;
	for(auto *property : realm.Held()) {
		if(property->mainProperty || !property->canBeAbandonedOrLostInBattle)
			continue;
		auto yield = Production(*property, property->Level());
		// Gold takes precedence when both run out. Only a negative yield makes a positive drain,
		// so a property that costs nothing of that stock is kept.
		Wide drain = -Wide{goldRunsOut ? yield.gold : yield.food};
		if(drain > cost) {
			costliest = property;
			cost = drain;
		}
	}
	return costliest && hands.GiveUp(*costliest);
}

// The change per day, not the new yield: going from -5 to -8 gold gives -3. A property that cannot
// be upgraded gives zeros.
Planner::Gain Planner::NextLevelGain(const Property &property)
{
	if(!property.Upgradable())
		return {};
	auto now = Production(property, property.Level());
	auto next = Production(property, property.Level() == Level::Level1 ? Level::Level2 : Level::Level3);
	using platform::SaturatingSubtract;
	return {SaturatingSubtract(next.gold, now.gold), SaturatingSubtract(next.food, now.food),
		SaturatingSubtract(next.building, now.building), SaturatingSubtract(next.soldiers, now.soldiers)};
}

// An answer without an event is worth 0 and so beats a harmful one. For example, -20 gold, +5 food
// and +1 population make -5 a day, or -15 over three days.
double Planner::AnswerWorth(const HappeningWindowAnswer &row)
{
	if(!row.kevent)
		return 0;
	// A running copy at the answer's intensity, read and thrown away: the
	// catalogue's own entry is never touched.
	auto event = KEvent::Copy(row.kevent);
	event->ActiveIntensity = row.eventIntensity;
	const auto &game = GameManager::Instance();
	double perDay = event->GetNextResource(Resource::Gold, game) + event->GetNextResource(Resource::Food, game)
		+ event->GetNextResource(Resource::Building, game) + 10.0 * event->GetPopulationModifier(game)
		+ 5.0 * event->GetHappinessModifier(game);
	// A duration of 0 or less counts as one day, so the event's effect still weighs in the choice
	// and keeps its sign.
	return perDay * std::max(event->Duration, 1);
}
