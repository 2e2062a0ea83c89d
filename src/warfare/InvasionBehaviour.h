#pragma once

#include "map/Property.h"

#include "platform/Component.h"
#include "platform/Object.h"

// On a property of a computer kingdom: at a day end it may throw its whole
// garrison at a neighbour the player holds. A target is a held neighbour
// that sends no soldiers out this day. The attack is recorded like a troop
// order's and fought at battle time; the garrison leaves at the
// after-day-end step. The chance per property and day is the registry's
// `invasionChancePerProperty`.
class InvasionBehaviour : public platform::Component {
public:
	void Start() override;

	void AttemptInvasion();
	Property *ThisProperty() const { return _thisProperty.Get(); }

private:
	void OnDayEnd();
	bool HasDominatedNeighbor() const;
	Property *GetRandomDominatedNeighbor();
	void PerformInvasion();

	platform::Ref<Property> _thisProperty;
};
