/*
 * Answers questions about the map for the planners. The constructor collects the registry's
 * properties once, as plain pointers it does not own, while ownership and garrisons are read from
 * the properties at each call, so answers follow changes made during the day. Lists keep registry
 * order, on which the planners' tie-breaking rests.
 */
#include "autoplay/RealmView.h"

#include "map/Property.h"
#include "map/PropertyManager.h"
#include "warfare/BattleArrowController.h"

#include <algorithm>
#include <deque>

RealmView::RealmView(Kingdom player) : player(player)
{
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property)
			properties.push_back(property.Get());
}

std::vector<Property *> RealmView::Held() const
{
	std::vector<Property *> held;
	for(auto *property : properties)
		if(property->dominated)
			held.push_back(property);
	return held;
}

std::vector<Property *> RealmView::Targets() const
{
	std::vector<Property *> targets;
	for(auto *property : properties) {
		if(property->dominated)
			continue;
		// One held neighbour is enough, and a target next to several still appears once.
		bool nextToHeld = std::any_of(property->Neighbors.begin(), property->Neighbors.end(),
			[](const auto &neighbour) { return neighbour && neighbour->dominated; });
		if(nextToHeld)
			targets.push_back(property);
	}
	return targets;
}

bool RealmView::IsOwnCastle(const Property &property) const
{
	// All three conditions matter: a castle conquered from another kingdom is held and a main
	// property, but not the player's own.
	return property.dominated && property.mainProperty && property.OriginalKingdom() == player;
}

std::vector<Property *> RealmView::OwnCastles() const
{
	std::vector<Property *> castles;
	for(auto *property : properties)
		if(IsOwnCastle(*property))
			castles.push_back(property);
	return castles;
}

std::vector<BattleArrowController *> RealmView::ArrowsOf(const Property &property, ArrowType kind)
{
	std::vector<BattleArrowController *> arrows;
	// The cast gives null for an empty slot as well as for an arrow of another class, so both are
	// skipped.
	for(const auto &arrow : property.ArrowsComingOut)
		if(auto *controller = dynamic_cast<BattleArrowController *>(arrow.Get()); controller && controller->GetTipo() == kind)
			arrows.push_back(controller);
	return arrows;
}

BattleArrowController *RealmView::ArrowBetween(const Property &from, const Property &to)
{
	for(const auto &arrow : from.ArrowsComingOut)
		if(arrow && arrow->Destination() == &to)
			return dynamic_cast<BattleArrowController *>(arrow.Get());
	return nullptr;
}

std::int32_t RealmView::Threat(const Property &property)
{
	std::int32_t threat = 0;
	// Works from either side: for a held property foreign garrisons count, for a foreign one held
	// garrisons. Neighbours with 12 and 7 give 12, not 19, and none on the other side gives 0.
	for(const auto &neighbour : property.Neighbors)
		if(neighbour && neighbour->dominated != property.dominated)
			threat = std::max(threat, neighbour->GetSoldiers(SoldierType::InProperty));
	return threat;
}

bool RealmView::IsFrontier(const Property &property)
{
	return std::any_of(property.Neighbors.begin(), property.Neighbors.end(),
		[&](const auto &neighbour) { return neighbour && neighbour->dominated != property.dominated; });
}

std::unordered_map<const Property *, int> RealmView::StepsTo(const std::function<bool(const Property &)> &goal) const
{
	std::unordered_map<const Property *, int> steps;
	std::deque<const Property *> queue;
	// Searches breadth first from all goal properties at once, each starting at 0, so every other
	// property gets the distance to its nearest goal. In a held chain A, B, C where only A meets
	// the goal, the steps are 0, 1 and 2.
	for(auto *property : properties)
		if(property->dominated && goal(*property)) {
			steps[property] = 0;
			queue.push_back(property);
		}
	while(!queue.empty()) {
		const Property *here = queue.front();
		queue.pop_front();
		// The first visit is by a shortest way, so a property already in the map is left alone;
		// this also ends the walk on circular borders.
		for(const auto &neighbour : here->Neighbors)
			if(neighbour && neighbour->dominated && !steps.contains(neighbour.Get())) {
				steps[neighbour.Get()] = steps[here] + 1;
				queue.push_back(neighbour.Get());
			}
	}
	return steps;
}
