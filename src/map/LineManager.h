#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <vector>

class Line;
class Property;

// The parent of every line object; recolours the lines of a property when
// that property changes holder or is redrawn.
class LineManager : public platform::Component {
public:
	void UpdateRelatedLines(const Property &property);

	std::vector<platform::Ref<Line>> lines;
};
