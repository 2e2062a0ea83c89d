#pragma once

#include "core/ArrowType.h"
#include "core/Kingdom.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class BattleArrowController;
class Property;

// The map as the player sees it on the screen: who holds what, the
// garrisons, the arrows, the neighbours. It reads and never writes; the
// computer player's plans are made from it.
class RealmView {
public:
	// Every property of the registry, in registry order.
	explicit RealmView(Kingdom player);

	Kingdom Player() const { return player; }
	const std::vector<Property *> &Properties() const { return properties; }
	std::vector<Property *> Held() const;
	// Foreign properties next to a held one, in registry order.
	std::vector<Property *> Targets() const;
	// A castle the player's kingdom started with and holds: losing one loses the game.
	bool IsOwnCastle(const Property &property) const;
	std::vector<Property *> OwnCastles() const;

	// The property's outgoing arrows of one kind, in the order of its neighbours.
	static std::vector<BattleArrowController *> ArrowsOf(const Property &property, ArrowType kind);
	// The arrow from one property to a neighbour; none when they are not neighbours.
	static BattleArrowController *ArrowBetween(const Property &from, const Property &to);
	// The largest foreign garrison next to the property: what an invasion,
	// which throws a whole garrison, could bring against it.
	static std::int32_t Threat(const Property &property);
	static bool IsFrontier(const Property &property);

	// Steps from each held property to the nearest held property that
	// meets `goal`, walking over held properties only; a held property that
	// cannot reach one is left out.
	std::unordered_map<const Property *, int> StepsTo(const std::function<bool(const Property &)> &goal) const;

private:
	Kingdom player;
	std::vector<Property *> properties;
};
