#pragma once

#include "map/Property.h"

#include "platform/Component.h"
#include "platform/Object.h"

#include <cstdint>
#include <vector>

// On a computer castle: every `turnInterval` battle ends, starting with the
// first one it sees, the castle pulls soldiers from its neighbouring
// quarters that hold more than it does, leaving each of them with as many
// as the castle had. The counter goes on while the player holds the castle,
// which then asks for nothing.
class RequestReinforcements : public platform::Component {
public:
	void Start() override;

	std::int32_t TurnCounter() const { return _turnCounter; }

	std::vector<platform::Ref<Property>> neighborBarracks;
	std::int32_t turnInterval = 2;

private:
	void OnDayStart();
	std::vector<Property *> GetNeighborBarracksThatCanHelp() const;
	void RequestSoldiers(const std::vector<Property *> &availableBarracksToHelp);

	platform::Ref<Property> _thisCastle;
	std::int32_t _turnCounter = 0;
};
