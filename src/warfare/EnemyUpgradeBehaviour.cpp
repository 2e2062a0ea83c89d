/*
 * Answers an upgrade of a watched property by levelling up one random property of the same type.
 * Start sorts myProperties into one list per type, ListenTo hooks a property's upgrade event to
 * OnPlayerUpgraded, and that handler hands the matching list to UpgradeRandomProperty. An upgrade
 * that arrives before Start finds the lists empty and gets no answer.
 */
#include "warfare/EnemyUpgradeBehaviour.h"

#include "core/PropertyType.h"
#include "map/Property.h"

#include "platform/Engine.h"

void EnemyUpgradeBehaviour::Start()
{
	for(const auto &property : myProperties) {
		if(!property)
			continue;
		switch(property->type) {
		case PropertyType::Castle: _myCastles.push_back(property); break;
		case PropertyType::Mine: _myMines.push_back(property); break;
		case PropertyType::Farm: _myFarms.push_back(property); break;
		case PropertyType::Forest: _myForests.push_back(property); break;
		case PropertyType::Other: _myOtherProperties.push_back(property); break;
		case PropertyType::quarter: _myBarracks.push_back(property); break;
		// Villages enter no list, which matches the empty Village case in OnPlayerUpgraded.
		case PropertyType::Village: break;
		}
	}
}

void EnemyUpgradeBehaviour::ListenTo(Property &property)
{
	property.OnUpgraded.Subscribe<&EnemyUpgradeBehaviour::OnPlayerUpgraded>(this);
}

void EnemyUpgradeBehaviour::OnPlayerUpgraded(Property &propertyUpgraded)
{
	switch(propertyUpgraded.type) {
	case PropertyType::Castle: UpgradeRandomProperty(_myCastles); break;
	case PropertyType::Mine: UpgradeRandomProperty(_myMines); break;
	case PropertyType::Farm: UpgradeRandomProperty(_myFarms); break;
	case PropertyType::Forest: UpgradeRandomProperty(_myForests); break;
	case PropertyType::Other: UpgradeRandomProperty(_myOtherProperties); break;
	case PropertyType::quarter: UpgradeRandomProperty(_myBarracks); break;
	case PropertyType::Village: break;
	}
}

// One draw only: a drawn property already at its last level stays as it is.
void EnemyUpgradeBehaviour::UpgradeRandomProperty(const std::vector<platform::Ref<Property>> &properties)
{
	if(properties.empty())
		return;
	// The upper bound is the size itself, so this relies on Range leaving it out: three properties
	// give 0, 1 or 2.
	auto index = static_cast<std::size_t>(engine().Rng().Range(0, static_cast<int>(properties.size())));
	if(auto *drawn = properties[index].Get())
		drawn->LevelUp(false);
}
