#pragma once

#include "map/Property.h"

#include "platform/Component.h"
#include "platform/Object.h"

#include <vector>

// The computer kingdoms' answer to the player's upgrades: each time the
// player upgrades a property, one property of the same type from this
// behaviour's list, drawn at random, goes up a level too (without raising
// its own upgrade notification, so answers never answer each other).
// The lists by type are sorted once when the behaviour starts and do not
// follow later changes of holder.
class EnemyUpgradeBehaviour : public platform::Component {
public:
	void Start() override;

	void OnPlayerUpgraded(Property &propertyUpgraded);
	// Binds OnPlayerUpgraded to the property's upgrade notification; the
	// binding does nothing once this behaviour is gone.
	void ListenTo(Property &property);

	std::vector<platform::Ref<Property>> myProperties;

private:
	void UpgradeRandomProperty(const std::vector<platform::Ref<Property>> &properties);

	std::vector<platform::Ref<Property>> _myCastles;
	std::vector<platform::Ref<Property>> _myMines;
	std::vector<platform::Ref<Property>> _myFarms;
	std::vector<platform::Ref<Property>> _myForests;
	std::vector<platform::Ref<Property>> _myOtherProperties;
	std::vector<platform::Ref<Property>> _myBarracks;
};
