#pragma once

#include "core/ArrowType.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <cstdint>

class Property;

// A troop-order arrow as the map sees it: one per direction of each link,
// made by the property from the GameManager's arrow template. The warfare
// library's arrow derives from it; the map only creates arrows, reads their
// kind and destination, asks them to re-derive their kind when a property
// changes hands, and takes their orders back when the source is given up.
class PropertyArrow : public platform::Component {
public:
	virtual void SetSourceAndDestination(Property *source, Property *destination) = 0;
	virtual Property *Source() const = 0;
	virtual Property *Destination() const = 0;
	virtual ArrowType GetTipo() const = 0;
	virtual void CreateSoldierButton() = 0;
	virtual void UpdateSoldierButton(int callNumber) = 0;
	virtual void SetPosition() = 0;
	virtual void SetNumSoldierFather(platform::GameObject *label) = 0;
	// Cancels the arrow's order and returns the soldiers it carried.
	virtual std::int32_t TakeBackOrder() = 0;
};
