#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <unordered_map>
#include <vector>

class Line;
class Property;

// The parent of every line object; recolours the lines of a property when
// that property changes holder or is redrawn.
//
// The lines of each property are indexed, so that a kingdom's fall, which
// recolours the lines of every property it had, costs each property only its
// own lines, not a walk of the whole map. The index is kept exact by the
// lines themselves: each joins the manager above it, however deep, when it
// starts (a line switched on later starts then), and a destroyed line drops
// out. A line switched off is recoloured all the same, so it shows the right
// colour when it is switched on again. A line's ends are fixed once it has
// started.
class LineManager : public platform::Component {
public:
	void UpdateRelatedLines(const Property &property);
	void Join(Line &line);

	// Every line that has joined, in the order they started.
	std::vector<platform::Ref<Line>> lines;

private:
	std::unordered_map<const Property *, std::vector<platform::Ref<Line>>> linesOf;
};
